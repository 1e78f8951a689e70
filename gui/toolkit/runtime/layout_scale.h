// Screens are designed for 1024 x 768 and stretched to the real one.

#pragma once

namespace toolkit {

inline constexpr int kDesignWidth = 1024;
inline constexpr int kDesignHeight = 768;

// Both factors are 1.0 until this is called.
void SetLayoutScale(int screen_width, int screen_height);

float LayoutScaleX();
float LayoutScaleY();

// Design units to pixels, truncated toward zero. Font sizes scale with ScaleY.
int ScaleX(int length);
int ScaleY(int length);

}  // namespace toolkit

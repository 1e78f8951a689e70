#include "engine/post/post_screen.h"

#include <utility>

#include "engine/boot/key_options.h"
#include "engine/hooks/hook_table.h"
#include "engine/passwords/setup_passwords.h"
#include "engine/post/boot_logo_table.h"
#include "engine/post/console_tracking.h"
#include "engine/post/graphics_screen.h"
#include "engine/post/hot_keys.h"
#include "engine/post/post_logo.h"
#include "engine/post/post_screen_services.h"
#include "engine/post/progress_bar.h"
#include "engine/run_state.h"
#include "platform/base/instance.h"
#include "platform/hii/language.h"
#include "textui/message_area.h"
#include "textui/screen/text_mode.h"

namespace engine {
namespace {

// The size of a cell of the graphical console.
constexpr int kCellWidth = 8;
constexpr int kCellHeight = 19;

struct PostScreen {
  bool set_up = false;
  bool graphics_logo_flag = false;
  bool post_logo_shown = false;
};

PostScreen& State() { return Instance<PostScreen>(); }

bool IsSmaller(textui::ScreenSize a, textui::ScreenSize b) {
  return a.columns < b.columns && a.rows < b.rows;
}

void ShrinkScreenToConsole() {
  const auto console = textui::QueryConsoleSize();
  if (!console) {
    textui::ReflowScreenBuffer(textui::kFallbackScreenSize);
  } else if (IsSmaller(*console, textui::PostScreenSize())) {
    textui::ReflowScreenBuffer(*console);
  }
}

// This resets the console, so it waits until the logo is gone.
void ShrinkConsoleToScreen() {
  const auto console = textui::QueryConsoleSize();
  if (console && IsSmaller(textui::PostScreenSize(), *console)) textui::SetTextModeToScreenSize();
}

// Returns the number of text rows that the banner covers.
size_t ShowBanner() {
  if (GraphicsOutput() == nullptr) return 0;
  // The console centres its cells on the screen.
  const Resolution screen = GetScreenResolution();
  const int columns = static_cast<int>(textui::PostScreenColumns());
  const int rows = static_cast<int>(textui::PostScreenRows());
  const int height = DrawBanner(
      {(screen.width - columns * kCellWidth) / 2, (screen.height - rows * kCellHeight) / 2});
  InvalidateBootLogo();
  return (height + kCellHeight - 1) / kCellHeight;
}

void StartTextScreen() {
  ClearGraphicsScreen();
  InvalidateBootLogo();
  ResetPostScreen();
}

void StartLogoScreen() {
  SetEngineState(ENGINE_STATE_POST_LOGO);
  SwitchConsoleToGraphics();
  RunHook(HOOK_POST_LOGO);
  if (RevealProgressBar()) PostScreenServices().AdvanceProgressBar();
}

// Every check runs, whatever the ones before it did.
bool PostPasswordCheckHook() {
  bool prompted = false;
  for (auto* check : HOOK_POST_PASSWORD_CHECK) prompted |= check();
  return prompted;
}

void RestoreScreenImage(const gfx::Bitmap& image) {
  SwitchConsoleToGraphics();
  const Resolution size{image.Width(), image.Height()};
  if (size != GetScreenResolution()) SetClosestGraphicsMode(size);
  DrawOnScreen(image, {});
}

}  // namespace

bool IsNativeLogoMode() { return ReadPasswordVariable().logo_mode == LogoMode::kScaledLogo; }

bool GraphicsLogoFlag() { return State().graphics_logo_flag; }

void InitPostScreen() {
  if (std::exchange(State().set_up, true)) return;
  BuildLanguageTable();
  PickGraphicsOutput();
  State().graphics_logo_flag =
      ReadPasswordVariable().logo_mode != LogoMode::kText && GraphicsOutput() != nullptr;

  const bool has_console = SystemTable().ConOut != nullptr;
  if (has_console) ShrinkScreenToConsole();
  if (GraphicsLogoFlag()) {
    StartLogoScreen();
  } else if (has_console) {
    StartTextScreen();
  }
  if (has_console) RunHook(HOOK_POST_SCREEN_READY);
}

void ShowPostLogo() {
  if (std::exchange(State().post_logo_shown, true)) return;
  LoadKeyOptions();
  PickGraphicsOutput();
  const auto logo = GraphicsLogoFlag() ? CaptureScreen() : std::nullopt;
  if (PostPasswordCheckHook()) {
    // The prompt polls the hot keys once, so the logo may have been dropped meanwhile.
    if (!GraphicsLogoFlag()) {
      StartTextScreen();
    } else if (logo) {
      RestoreScreenImage(*logo);
    }
  }
  StartPostKeyTimer();
}

void ResetPostScreen() {
  if (SystemTable().ConOut == nullptr) return;
  const bool past_post = GetEngineState() >= ENGINE_STATE_BOOT_MENU;
  if (!past_post) SetEngineState(ENGINE_STATE_POST_TEXT);
  SwitchConsoleToText();
  ShrinkScreenToConsole();
  ShrinkConsoleToScreen();
  textui::ClearConsole();
  if (past_post) {
    InvalidateBootLogo();
    return;
  }
  textui::PostMessageArea::GetInstance().SetPostMessageArea(ShowBanner());
  RunHook(HOOK_POST_TEXT_MODE);
}

void DropPostLogo() {
  State().graphics_logo_flag = false;
  ClearGraphicsScreen();
  InvalidateBootLogo();
}

}  // namespace engine

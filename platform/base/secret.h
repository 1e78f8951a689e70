// Passwords do not stay behind in freed memory.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/base/bytes.h"

// Zeroes memory in a way that the optimiser cannot drop.
inline void Wipe(MutableByteSpan bytes) {
  for (volatile uint8_t& byte : bytes) byte = 0;
}

// Zeroes a string's whole buffer and empties it.
template <typename Char>
void Wipe(std::basic_string<Char>& text) {
  text.resize(text.capacity());
  Wipe({reinterpret_cast<uint8_t*>(text.data()), text.size() * sizeof(Char)});
  text.clear();
}

// A text that is wiped wherever it has been: when it shrinks, moves to a larger buffer or dies.
class SecretText {
 public:
  SecretText() = default;
  explicit SecretText(std::u16string_view text) : text_{text} {}
  SecretText(const SecretText&) = default;
  SecretText& operator=(const SecretText& other) {
    if (this == &other) return *this;
    Clear();
    text_ = other.text_;
    return *this;
  }
  ~SecretText() { Clear(); }

  std::u16string_view View() const { return text_; }
  const char16_t* Terminated() const { return text_.c_str(); }
  size_t Size() const { return text_.size(); }
  bool Empty() const { return text_.empty(); }

  void Append(char16_t character) { Insert(text_.size(), character); }
  // Before the character at `index`; at the end for an index past it.
  void Insert(size_t index, char16_t character) {
    if (text_.size() == text_.capacity()) {
      const SecretText kept{*this};
      Clear();
      text_.reserve(2 * text_.capacity());
      text_.append(kept.text_);
    }
    text_.insert(std::min(index, text_.size()), 1, character);
  }
  void RemoveLast() {
    if (!text_.empty()) text_.pop_back();
  }
  // The characters that follow move up, so none is left behind the end.
  void Erase(size_t index) {
    if (index < text_.size()) text_.erase(index, 1);
  }
  void Clear() { Wipe(text_); }

 private:
  std::u16string text_;
};

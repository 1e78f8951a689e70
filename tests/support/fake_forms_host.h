// Stands in for the engine above the forms, and notes what is asked of it. It is connected for as
// long as it lives.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "forms/host.h"

class FakeFormsHost : public forms::Host {
 public:
  struct Box {
    bool operator==(const Box&) const = default;

    std::u16string title;
    std::u16string text;
  };

  FakeFormsHost() { forms::ConnectHost(*this); }
  virtual ~FakeFormsHost() = default;

  bool HasUserAccessOnly() override { return user_access_only; }
  // Adds one to each byte, so that encoding twice shows.
  void EncodePassword(std::span<uint8_t> password) override {
    for (uint8_t& byte : password) ++byte;
  }

  EFI_STATUS ShowMessageBox(const std::u16string& title, const std::u16string& text) override {
    boxes.push_back({title, text});
    return EFI_SUCCESS;
  }
  EFI_STATUS ShowInfoBox(const std::u16string& title, const std::u16string& text, size_t) override {
    return ShowMessageBox(title, text);
  }

  bool IsOptionDisabled(forms::VariableIndex, uint16_t) override { return false; }
  uint16_t DisabledNumber(forms::VariableIndex) override { return 0xFFFF; }
  Bytes ChangeOrderEntry(forms::VariableIndex, uint16_t, size_t) override { return {}; }
  Bytes BuildDefaultLegacyDevOrder(ByteSpan) override { return {}; }
  bool RelinkBootOverrideOption() override { return false; }

  void OnValueChanged() override {}
  void OnDefaultsPrepared() override {}
  void OnUserDefaultsRestored() override {}

  bool IsPastSetupEntry() override { return setup_running; }
  bool IsSetupRunning() override { return setup_running; }
  void EnsurePostScreen() override {}
  EFI_STATUS RunSetupForCaller() override { return run_setup ? run_setup() : EFI_NOT_FOUND; }

  bool user_access_only = false;
  bool setup_running = false;
  std::function<EFI_STATUS()> run_setup;
  std::vector<Box> boxes;
};

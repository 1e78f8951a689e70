// Surroundings for an IFR expression that need no pages.
#pragma once

#include <map>
#include <string>

#include "forms/expression/context.h"

// A question's value is twice its id, or three times in another formset. A store is one number.
class FakeExpressionContext final : public forms::ExpressionContext {
 public:
  static constexpr uint16_t kOwnQuestion = 21;

  uint16_t OwnQuestionId() override { return kOwnQuestion; }
  Result<forms::EXPR_VALUE> ReadQuestionValue(uint16_t id) override {
    return forms::EXPR_VALUE::Number(2 * id);
  }
  Result<forms::EXPR_VALUE> ReadQuestionValueIn(const forms::FormsetAddress&,
                                                uint16_t id) override {
    return forms::EXPR_VALUE::Number(3 * id);
  }
  Result<uint64_t> ReadStore(const forms::StoreField&) override { return store; }
  EFI_STATUS WriteStore(const forms::StoreField&, uint64_t value) override {
    store = value;
    return EFI_SUCCESS;
  }
  std::optional<std::u16string> GetText(uint16_t id) override {
    return texts.contains(id) ? std::optional{texts[id]} : std::nullopt;
  }
  forms::Opcode FindRule(uint8_t id) override { return id == 1 ? rule : forms::Opcode{}; }

  uint64_t store = 0;
  std::map<uint16_t, std::u16string> texts;
  forms::Opcode rule;  // The one with id 1.
};

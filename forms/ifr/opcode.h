// A bounded view of one IFR opcode, and the ways to move on from it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "forms/ifr/opcode_layouts.h"
#include "platform/base/bytes.h"

namespace forms {

class OpcodeRange;

// A view is either null or lies wholly inside its buffer, so no walk can leave the buffer or stand
// still. It does not own the bytes.
class Opcode {
 public:
  Opcode() = default;

  // The opcode that `bytes` starts with; null when its length is impossible.
  static Opcode At(ByteSpan bytes);

  explicit operator bool() const { return !rest_.empty(); }
  bool operator==(const Opcode& other) const { return Address() == other.Address(); }

  Op Code() const { return *this ? static_cast<Op>(rest_[0]) : Op::kNone; }
  size_t Size() const { return *this ? rest_[1] & kLengthMask : 0; }
  bool HasScope() const { return *this && (rest_[1] & kScopeBit) != 0; }
  const uint8_t* Address() const { return rest_.data(); }
  ByteSpan View() const { return rest_.first(Size()); }

  // The opcode's fields. Those that a short opcode lacks read as zero.
  template <typename Layout>
  Layout As() const {
    return FromBytes<Layout>(View());
  }

  // What the opcode holds after its fixed fields.
  template <typename Layout>
  ByteSpan Tail() const {
    return Size() > sizeof(Layout) ? View().subspan(sizeof(Layout)) : ByteSpan{};
  }

  // The opcode right after this one, which is inside its scope when it has one.
  Opcode Next() const { return At(rest_.subspan(Size())); }
  // The END that closes this opcode's scope; null when there is none.
  Opcode ScopeEnd() const;
  // The opcode after this one and its whole scope.
  Opcode NextSibling() const { return HasScope() ? ScopeEnd().Next() : Next(); }

  // Every opcode in this one's scope, at any depth, without the closing END.
  OpcodeRange Scope() const;
  // The first opcode of that kind in this one's scope, at any depth.
  Opcode FindInScope(Op wanted) const;

 private:
  static constexpr uint8_t kLengthMask = 0x7F;
  static constexpr uint8_t kScopeBit = 0x80;

  ByteSpan rest_;  // From this opcode to the end of the buffer.
};

// The contents of a scope, for range-for loops.
class OpcodeRange {
 public:
  struct End {};

  explicit OpcodeRange(Opcode first) : current_{first} {}

  OpcodeRange begin() const { return *this; }
  End end() const { return {}; }
  Opcode operator*() const { return current_; }
  void operator++();
  bool operator==(End) const { return !current_ || (depth_ == 0 && current_.Code() == Op::kEnd); }

 private:
  Opcode current_;
  size_t depth_ = 0;
};

// SUPPRESS_IF, GRAY_OUT_IF and DISABLE_IF, which govern the statements in their scope.
bool IsDisplayCondition(Op op);
// INCONSISTENT_IF and NO_SUBMIT_IF, which check the value of the question that holds them.
bool IsCheck(Op op);
inline bool IsCondition(Op op) { return IsDisplayCondition(op) || IsCheck(op); }
inline bool IsForm(Op op) { return op == Op::kForm || op == Op::kFormMap; }
// The opcodes that have a prompt, a help text and an id.
bool IsQuestion(Op op);
// Those of them that also have a store and question flags.
inline bool HasQuestionHeader(Op op) { return IsQuestion(op) && op != Op::kResetButton; }

// The conditions whose scopes hold `opcode`, from `outermost` inward.
std::vector<Opcode> GetEnclosingConditions(Opcode outermost, Opcode opcode);

}  // namespace forms

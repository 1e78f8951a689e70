#include "forms/ifr/opcode.h"

namespace forms {

Opcode Opcode::At(ByteSpan bytes) {
  if (bytes.size() < sizeof(EFI_IFR_OP_HEADER)) return {};
  const size_t length = bytes[1] & kLengthMask;
  if (length < sizeof(EFI_IFR_OP_HEADER) || length > bytes.size()) return {};
  Opcode opcode;
  opcode.rest_ = bytes;
  return opcode;
}

Opcode Opcode::ScopeEnd() const {
  if (!HasScope()) return {};
  OpcodeRange walk = Scope();
  while (walk != walk.end()) ++walk;
  return *walk;
}

OpcodeRange Opcode::Scope() const { return OpcodeRange{HasScope() ? Next() : Opcode{}}; }

Opcode Opcode::FindInScope(Op wanted) const {
  for (const Opcode opcode : Scope()) {
    if (opcode.Code() == wanted) return opcode;
  }
  return {};
}

void OpcodeRange::operator++() {
  if (current_.Code() == Op::kEnd) {
    --depth_;
  } else if (current_.HasScope()) {
    ++depth_;
  }
  current_ = current_.Next();
}

bool IsDisplayCondition(Op op) {
  return op == Op::kSuppressIf || op == Op::kGrayOutIf || op == Op::kDisableIf;
}

bool IsCheck(Op op) { return op == Op::kInconsistentIf || op == Op::kNoSubmitIf; }

bool IsQuestion(Op op) {
  switch (op) {
    case Op::kOneOf:
    case Op::kCheckbox:
    case Op::kNumeric:
    case Op::kPassword:
    case Op::kAction:
    case Op::kResetButton:
    case Op::kRef:
    case Op::kDate:
    case Op::kTime:
    case Op::kString:
    case Op::kOrderedList: return true;
    default: return false;
  }
}

std::vector<Opcode> GetEnclosingConditions(Opcode outermost, Opcode opcode) {
  std::vector<Opcode> open{outermost};
  for (const Opcode current : outermost.Scope()) {
    if (current == opcode) break;
    if (current.Code() == Op::kEnd) {
      open.pop_back();
    } else if (current.HasScope()) {
      open.push_back(current);
    }
  }
  std::erase_if(open, [](Opcode scope) { return !IsCondition(scope.Code()); });
  return open;
}

}  // namespace forms

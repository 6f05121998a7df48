/*
 * Maps each fault kind to fixed text, with what() and FaultMessage both going through MessageOf so
 * that they give the same words.
 */
#include "core/arithmetic/arithmetic_fault.h"

namespace lccalc {

namespace {
// Kept as C strings so what() can hand them out without an allocation.
constexpr const char* kOverflowMessage = "Floating point overflow";
constexpr const char* kZeroDivideMessage = "Floating point division by zero";
constexpr const char* kInvalidMessage = "Invalid floating point operation";

// The pointer refers to a string literal, so it stays valid after the exception object is gone.
const char* MessageOf(FaultKind kind) noexcept {
    switch (kind) {
    case FaultKind::Overflow: return kOverflowMessage;
    case FaultKind::ZeroDivide: return kZeroDivideMessage;
    case FaultKind::InvalidOperation: return kInvalidMessage;
    }
    // Reached only by a value that is none of the enumerators, as a cast can produce.
    return kInvalidMessage;
}
}  // namespace

std::string_view FaultMessage(FaultKind kind) noexcept { return MessageOf(kind); }

std::string_view FaultKindName(FaultKind kind) noexcept {
    switch (kind) {
    case FaultKind::Overflow: return "Overflow";
    case FaultKind::ZeroDivide: return "ZeroDivide";
    case FaultKind::InvalidOperation: return "InvalidOperation";
    }
    return "InvalidOperation";
}

const char* ArithmeticFault::what() const noexcept { return MessageOf(kind_); }

}  // namespace lccalc

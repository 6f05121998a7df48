// The failure that ends a calculation: an overflow, a division of a finite
// non-zero value by zero, or an invalid operation. Underflow and inexact
// results never fault.
#pragma once

#include <exception>
#include <string_view>

namespace lccalc {

enum class FaultKind { Overflow, ZeroDivide, InvalidOperation };

// The fixed message of each kind, without a full stop: the program's fault
// display adds one.
std::string_view FaultMessage(FaultKind kind) noexcept;

// The kind's name as scripts see it ("Overflow", "ZeroDivide", ...).
std::string_view FaultKindName(FaultKind kind) noexcept;

class ArithmeticFault : public std::exception {
public:
    explicit ArithmeticFault(FaultKind kind) noexcept : kind_(kind) {}

    FaultKind kind() const noexcept { return kind_; }
    std::string_view message() const noexcept { return FaultMessage(kind_); }
    const char* what() const noexcept override;

private:
    FaultKind kind_;
};

}  // namespace lccalc

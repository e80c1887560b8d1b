#pragma once

#include <exception>
#include <string>

namespace platform {

// Base of the platform's run-time exceptions; ClassName() names the exception in reports.
class RuntimeException : public std::exception {
  public:
    explicit RuntimeException(std::string message = {}) : message_(std::move(message)) {}
    virtual std::string ClassName() const { return "RuntimeException"; }
    const char* what() const noexcept override { return message_.c_str(); }

  private:
    std::string message_;
};

// Raised where code uses an object reference that refers to nothing.
class NilObjectException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
    std::string ClassName() const override { return "NilObjectException"; }
};

// Raised when an object is cast to a class it does not belong to.
class IllegalCastException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
    std::string ClassName() const override { return "IllegalCastException"; }
};

// Raised when an array is accessed outside its bounds.
class OutOfBoundsException : public RuntimeException {
  public:
    using RuntimeException::RuntimeException;
    std::string ClassName() const override { return "OutOfBoundsException"; }
};

// The class name of an exception as a report shows it: the platform's own name for its
// exceptions, the demangled C++ type name for any other.
std::string ExceptionClassName(const std::exception_ptr& error);

// Returns *pointer, or raises NilObjectException when the pointer is null.
template <class T>
T& Deref(T* pointer) {
    if (pointer == nullptr) {
        throw NilObjectException();
    }
    return *pointer;
}

}  // namespace platform

/*
 * Names an exception for reports by rethrowing it to reach its dynamic type: platform exceptions
 * give their own ClassName, and any other type's name is demangled through the C++ ABI.
 */
#include "platform/exceptions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace platform {
namespace {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // When demangling fails, the mangled name is returned as it is.
    return status == 0 && name ? std::string(name.get()) : std::string(mangled);
}

}  // namespace

std::string ExceptionClassName(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const RuntimeException& e) {
        return e.ClassName();
    } catch (const std::exception& e) {
        return Demangle(typeid(e).name());
    } catch (...) {
        // This also finds the type of throws that are not std::exception, such as an int.
        const std::type_info* type = abi::__cxa_current_exception_type();
        return type ? Demangle(type->name()) : std::string("unknown exception");
    }
}

}  // namespace platform

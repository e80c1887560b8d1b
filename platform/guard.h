#pragma once

#include <exception>
#include <utility>

namespace platform {

// Hands an exception that no program code caught to the unhandled-exception report: the
// report names its class once, then the event loop ends and the process shuts down with a
// failure status. Defined with the application object.
void ReportUnhandledException(const std::exception_ptr& error) noexcept;

// Runs program code where Qt calls in (signals, events, menu actions); no exception may
// cross back into Qt, so one that escapes goes to the unhandled-exception report.
template <class F>
void Guarded(F&& code) noexcept {
    try {
        std::forward<F>(code)();
    } catch (...) {
        ReportUnhandledException(std::current_exception());
    }
}

}  // namespace platform

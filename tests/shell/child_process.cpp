#include "child_process.h"

#include <gtest/gtest-spi.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <iostream>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

void ExitAfterChecks(const std::function<void()>& checks) {
    ::testing::TestPartResultArray results;
    bool escaped = false;
    {
        ::testing::ScopedFakeTestPartResultReporter reporter(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
        try {
            checks();
        } catch (const std::exception& error) {
            std::cerr << "exception escaped the checks: " << error.what() << '\n';
            escaped = true;
        } catch (...) {
            std::cerr << "exception escaped the checks\n";
            escaped = true;
        }
    }
    int failures = 0;
    for (int i = 0; i < results.size(); ++i) {
        const ::testing::TestPartResult& result = results.GetTestPartResult(i);
        if (result.failed()) {
            std::cerr << (result.file_name() ? result.file_name() : "?") << ':'
                      << result.line_number() << ": " << result.message() << '\n';
            ++failures;
        }
    }
    std::cerr.flush();
    std::fflush(nullptr);
#if defined(__SANITIZE_ADDRESS__)
    // _Exit skips the leak check that runs at exit, so it runs here: memory that nothing
    // refers to any more after the checks has leaked.
    __lsan_do_leak_check();
#endif
    // The copy ends here: nothing of the test program runs after the checks.
    std::_Exit(failures == 0 && !escaped ? 0 : 1);
}

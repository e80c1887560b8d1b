#pragma once

#include <gtest/gtest.h>

#include <functional>

// Runs `checks` (ordinary gtest assertions) and ends the process: status 0 when every check
// held, 1 otherwise, with each failure written to standard error; in the sanitizer build a
// leak ends it with a non-zero status too. Made for death-test children, whose own failures
// gtest would otherwise not show: the parent sees the status and prints the child's standard
// error when it is not 0.
[[noreturn]] void ExitAfterChecks(const std::function<void()>& checks);

// Runs `checks` in a fresh copy of the test program, so that state kept for the whole process
// (the application object, the menu bar, the picture caches) starts empty.
#define EXPECT_IN_FRESH_PROCESS(checks) \
    EXPECT_EXIT(ExitAfterChecks(checks), ::testing::ExitedWithCode(0), "")

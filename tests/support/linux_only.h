#pragma once

#include <gtest/gtest.h>

// Skips a test that is about what only Linux has, naming the reason; on
// Windows CTest reports it as skipped with that reason.
#ifdef _WIN32
#define PELMARO_LINUX_ONLY(reason) GTEST_SKIP() << "Linux only: " << (reason)
#else
#define PELMARO_LINUX_ONLY(reason) static_cast<void>(0)
#endif

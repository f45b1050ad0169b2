#pragma once

// GCC names an AddressSanitizer build with __SANITIZE_ADDRESS__, clang with a feature test.
#if defined(__SANITIZE_ADDRESS__)
#define STAIRFALL_TESTS_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define STAIRFALL_TESTS_ASAN 1
#endif
#endif

#if defined(STAIRFALL_TESTS_ASAN)
#include <sanitizer/lsan_interface.h>
#endif

namespace Tests {

#if defined(STAIRFALL_TESTS_ASAN)
// The GL driver keeps a few allocations for the life of the process and is unloaded before the
// leak check runs, so starting it and drawing with it stay out of the leak check (memory errors
// are still caught).
using LeakCheckOff = __lsan::ScopedDisabler;
#else
struct LeakCheckOff {};
#endif

}  // namespace Tests

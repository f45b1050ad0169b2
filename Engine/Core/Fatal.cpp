/*
 * Sends a printf-style message to standard error in pieces, then flushes before aborting, because
 * abort need not flush open streams.
 */
#include "Engine/Core/Fatal.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace Engine {

void Fatal(const char* file, int line, const char* format, ...) {
    std::fputs("fatal: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fprintf(stderr, " (%s:%d)\n", file, line);
    std::fflush(stderr);
    std::abort();
}

}  // namespace Engine

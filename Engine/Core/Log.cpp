/*
 * Formats one line per call to standard error, with a single process-wide flag that can drop the
 * information lines.
 */
#include "Engine/Core/Log.h"

#include <cstdarg>
#include <cstdio>

namespace Engine::Log {

namespace {
bool quietInfo = false;
}

void SetQuiet(bool quiet) { quietInfo = quiet; }

void Write(Level level, const char* format, ...) {
    if (level == Level::INFO && quietInfo) return;
    // Indexed by Level, so the order must match the enum.
    static const char* const prefixes[] = {"info: ", "warning: ", "error: "};
    std::fputs(prefixes[static_cast<int>(level)], stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

}  // namespace Engine::Log

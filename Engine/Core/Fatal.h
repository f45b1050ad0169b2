#pragma once

/// Programming errors (a missing reference, an index out of range, a missing required resource)
/// stop the program with a message naming what is wrong. Outside input never goes through here.
#define KIV_FATAL(...) ::Engine::Fatal(__FILE__, __LINE__, __VA_ARGS__)

/// Stops with the message when the condition does not hold; the condition is evaluated once.
#define KIV_ASSERT(condition, ...)                                  \
    do {                                                            \
        if (!(condition)) ::Engine::Fatal(__FILE__, __LINE__, __VA_ARGS__); \
    } while (false)

namespace Engine {

/// Prints "fatal: <message> (<file>:<line>)" to standard error and aborts.
[[noreturn]] void Fatal(const char* file, int line, const char* format, ...)
    __attribute__((format(printf, 3, 4)));

}  // namespace Engine

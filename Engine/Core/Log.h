#pragma once

namespace Engine::Log {

enum class Level { INFO, WARNING, ERROR };

/// Writes one line to standard error ("info: ...", "warning: ...", "error: ...").
/// Standard output stays free for the automation driver's answers.
void Write(Level level, const char* format, ...) __attribute__((format(printf, 2, 3)));

/// Silences INFO lines (benchmarks and quiet test runs); warnings and errors always print.
void SetQuiet(bool quiet);

}  // namespace Engine::Log

#define KIV_LOG_INFO(...) ::Engine::Log::Write(::Engine::Log::Level::INFO, __VA_ARGS__)
#define KIV_LOG_WARNING(...) ::Engine::Log::Write(::Engine::Log::Level::WARNING, __VA_ARGS__)
#define KIV_LOG_ERROR(...) ::Engine::Log::Write(::Engine::Log::Level::ERROR, __VA_ARGS__)

#pragma once

namespace App {

/// The game's version, set once in the build (the project's VERSION).
extern const char* const kVersion;

}  // namespace App

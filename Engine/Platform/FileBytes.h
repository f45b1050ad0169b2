#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

/// The whole content of a file, read in one go at its full size (fonts and music are megabytes
/// and start-up waits for them); nullopt when it cannot be opened or read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

}  // namespace Engine

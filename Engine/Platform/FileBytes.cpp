/*
 * Opens the file at its end, so the first position read is the size to allocate.
 */
#include "Engine/Platform/FileBytes.h"

#include <fstream>

namespace Engine {

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::ifstream stream(path, std::ios::binary | std::ios::ate);
    // -1 stands for a failed open; tellg also gives -1 when it fails.
    const std::streamoff size = stream ? static_cast<std::streamoff>(stream.tellg()) : -1;
    if (size < 0) return std::nullopt;
    std::string content(static_cast<std::size_t>(size), '\0');
    stream.seekg(0);
    stream.read(content.data(), size);
    if (!stream) return std::nullopt;
    return content;
}

}  // namespace Engine

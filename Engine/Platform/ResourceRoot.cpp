#include "Engine/Platform/ResourceRoot.h"

#include <filesystem>

namespace Engine {

std::string DefaultResourceRoot() {
    std::error_code failed;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    if (failed) return "Resources";
    for (const std::filesystem::path& folder : {program.parent_path(), program.parent_path().parent_path()}) {
        const std::filesystem::path candidate = folder / "Resources";
        if (std::filesystem::is_directory(candidate, failed)) return candidate.string();
    }
    return "Resources";
}

}  // namespace Engine

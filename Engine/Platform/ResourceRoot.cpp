/*
 * Finds the resource folder by building an ordered list of candidates from the running program's
 * location and the installed data folder, then taking the first that contains the marker file. The
 * search and the message for a failed search build the same list, so the message names the folders
 * that were tried.
 */
#include "Engine/Platform/ResourceRoot.h"

namespace Engine {

namespace {

// A folder holds the resources when it has the scene values every start reads.
constexpr const char* kMarker = "Json/scene.json";

std::filesystem::path Program() {
    std::error_code failed;
    std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
    // An empty path makes ResourceFolders skip the three program-relative candidates.
    return failed ? std::filesystem::path() : program;
}

std::vector<std::filesystem::path> RunningProgramFolders() { return ResourceFolders(Program(), STAIRFALL_INSTALLED_DATA); }

}  // namespace

std::vector<std::filesystem::path> ResourceFolders(const std::filesystem::path& program,
                                                   const std::filesystem::path& installedData) {
    std::vector<std::filesystem::path> folders;
    if (!program.empty()) {
        const std::filesystem::path folder = program.parent_path();
        // For /opt/game/bin/app the three are /opt/game/bin/Resources, /opt/game/Resources and
        // /opt/game/share/stairfall.
        folders.push_back(folder / "Resources");
        folders.push_back(folder.parent_path() / "Resources");
        folders.push_back((folder / ".." / "share" / "stairfall").lexically_normal());
    }
    if (!installedData.empty()) folders.push_back(installedData);
    return folders;
}

std::filesystem::path FirstResourceFolder(const std::vector<std::filesystem::path>& folders) {
    // With an error code a folder that cannot be examined does not throw; it counts as no match
    // and the search goes on.
    std::error_code failed;
    for (const std::filesystem::path& folder : folders)
        if (std::filesystem::is_regular_file(folder / kMarker, failed)) return folder;
    return {};
}

std::string FindResourceRoot() { return FirstResourceFolder(RunningProgramFolders()).string(); }

std::string MissingResourcesMessage() {
    std::string message = "no game resources found (a folder with " + std::string(kMarker) + "); looked in:";
    for (const std::filesystem::path& folder : RunningProgramFolders()) message += "\n  " + folder.string();
    return message;
}

std::string DefaultResourceRoot() {
    const std::string found = FindResourceRoot();
    return found.empty() ? "Resources" : found;
}

}  // namespace Engine

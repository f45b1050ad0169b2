#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// The folders the game's resources are looked for in, first match wins, for a program at
/// `program`: "Resources" beside it (a build tree), beside its folder (test programs live one
/// level down), "../share/stairfall" from its folder (an install, wherever its prefix was
/// moved), then `installedData` (the data folder of the prefix it was built for).
std::vector<std::filesystem::path> ResourceFolders(const std::filesystem::path& program,
                                                   const std::filesystem::path& installedData);

/// The first of `folders` that holds the game's resources (its scene values); empty when none does.
std::filesystem::path FirstResourceFolder(const std::vector<std::filesystem::path>& folders);

/// The resource folder of the running program; empty when no folder holds the resources.
std::string FindResourceRoot();

/// The message for a program that found no resources, naming every folder searched.
std::string MissingResourcesMessage();

/// The resource folder of the running program, or "Resources" in the working folder when
/// none holds them (tests and tools that run from the build tree).
std::string DefaultResourceRoot();

}  // namespace Engine

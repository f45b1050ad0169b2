#pragma once

#include <string>

namespace Engine {

/// The build's resource folder: "Resources" beside the running program, or beside its folder
/// (test programs live one level down); "Resources" in the working folder when neither exists.
std::string DefaultResourceRoot();

}  // namespace Engine

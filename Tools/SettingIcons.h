#pragma once

#include <vector>

#include "Tools/Icons.h"

namespace Tools {

/// The store's and the settings screen's sprites ("UI/..."), white on transparency, and the
/// icons of the games the settings screen promotes ("Applications/...", in colour).
std::vector<NamedPicture> SettingIcons();

}  // namespace Tools

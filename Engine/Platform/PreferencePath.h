#pragma once

#include <string>

namespace Engine {

/// The per-user file the preference store lives in ($XDG_DATA_HOME/stairfall/prefs.db or
/// ~/.local/share/stairfall/prefs.db); "prefs.db" in the working folder when there is none.
std::string DefaultPreferencePath();

}  // namespace Engine

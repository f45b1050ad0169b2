#pragma once

#include <optional>
#include <string_view>

#include "Engine/Input/InputEvent.h"

namespace Engine {

/// "escape", "left", "right", "up", "down", "space", "enter", "tab", "f11", "pause"; "none" for NONE.
std::string_view KeyName(Key key);
/// The key KeyName writes as `name`, or nothing (NONE has no name to ask for).
std::optional<Key> KeyFromName(std::string_view name);

}  // namespace Engine

/*
 * Turns keys into their text names and back by scanning one shared table, so the two directions
 * agree. A key missing from the table reads as "none", while an unlisted or differently cased name
 * gives no key.
 */
#include "Engine/Input/KeyNames.h"

#include <array>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<Key, std::string_view>, 10> kNames{{
    {Key::LEFT, "left"},
    {Key::RIGHT, "right"},
    {Key::UP, "up"},
    {Key::DOWN, "down"},
    {Key::SPACE, "space"},
    {Key::ENTER, "enter"},
    {Key::ESCAPE, "escape"},
    {Key::TAB, "tab"},
    {Key::F11, "f11"},
    {Key::PAUSE, "pause"},
}};

}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [value, name] : kNames)
        if (value == key) return name;
    return "none";
}

std::optional<Key> KeyFromName(std::string_view name) {
    for (const auto& [value, known] : kNames)
        if (known == name) return value;
    return std::nullopt;
}

}  // namespace Engine

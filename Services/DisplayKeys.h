#pragma once

#include <span>
#include <string_view>

/// Every English text the game shows through the dictionaries. The texts are the keys of the
/// dictionary files, so they must stay exactly as written here and in the screens that use them.
/// "{0}"-style markers are filled by the mission descriptions ({2} is the English plural "S",
/// which other languages may leave out); "^1"-style markers are filled by the Text templates.
struct DisplayKeys {
    static const std::span<const std::string_view> all;
};

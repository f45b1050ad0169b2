#pragma once

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Engine/Core/Fatal.h"

namespace Kiv::Application::Misc {

/// A stored key of one mission ("missions.3.values.start"), built inline: a mission saves its
/// record during play, and the longer keys would not fit a string's inline buffer.
class MissionKey {
public:
    /// "missions." then `index` in decimal, then `field` (empty, or starting with a dot).
    MissionKey(int32_t index, std::string_view field) {
        constexpr std::string_view kPrefix = "missions.";
        kPrefix.copy(chars, kPrefix.size());
        char* end = std::to_chars(chars + kPrefix.size(), chars + kCapacity, index).ptr;
        length = static_cast<std::size_t>(end - chars);
        KIV_ASSERT(field.size() <= kCapacity - length, "MissionKey: field '%.*s' makes a key past %zu characters",
                   static_cast<int>(field.size()), field.data(), kCapacity);
        field.copy(end, field.size());
        length += field.size();
    }

    operator std::string_view() const { return {chars, length}; }  // NOLINT: stands in for the key string

private:
    // The prefix, the widest index and the longest field, with room to spare.
    static constexpr std::size_t kCapacity = 48;
    char chars[kCapacity];
    std::size_t length = 0;
};

}  // namespace Kiv::Application::Misc

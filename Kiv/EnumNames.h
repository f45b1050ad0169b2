#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace Kiv {

/// The names of an enumeration whose values run 0, 1, 2 ... as the automation driver and the
/// state report write them; a value outside the table is written as the first name.
template <typename E, std::size_t N>
struct EnumNames {
    std::array<std::string_view, N> names;

    constexpr std::string_view Name(E value) const {
        const auto index = static_cast<std::size_t>(value);
        return index < N ? names[index] : names[0];
    }
    constexpr std::optional<E> FromName(std::string_view name) const {
        for (std::size_t i = 0; i < N; ++i)
            if (names[i] == name) return static_cast<E>(i);
        return std::nullopt;
    }
};

}  // namespace Kiv

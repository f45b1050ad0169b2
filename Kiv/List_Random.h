#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "Engine/Core/Fatal.h"
#include "Kiv/Math.h"

/// Uniform choice of a list element, drawn through Math::Random.
namespace Kiv::List_Random {

/// A uniformly chosen element (Math::Random(0, count - 1) as the index); an empty list is a programming error.
template <typename T>
T Random(std::span<const T> list) {
    KIV_ASSERT(!list.empty(), "List_Random::Random: the list is empty; check it has elements before drawing");
    KIV_ASSERT(list.size() <= static_cast<size_t>(std::numeric_limits<int32_t>::max()),
               "List_Random::Random: %zu elements are more than an index can reach", list.size());
    return list[static_cast<size_t>(Math::Random(int32_t{0}, static_cast<int32_t>(list.size()) - 1))];
}

template <typename T>
T Random(const std::vector<T>& list) {
    return Random(std::span<const T>(list));
}

}  // namespace Kiv::List_Random

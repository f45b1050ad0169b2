#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// How many records name each target, in an open-addressed table that grows only when half
/// full (never during steady play) and never shrinks. Lets a kill by target skip its walk over
/// every sequence when nothing names that target, which is nearly always.
class TargetCounts {
public:
    /// Room for `capacity` distinct targets before the first growth.
    explicit TargetCounts(std::size_t capacity);

    void Add(const void* target);
    /// Takes back one Add; removing a target that has no count is a programming error.
    void Remove(const void* target);
    int32_t Count(const void* target) const;

private:
    struct Slot {
        const void* target = nullptr;
        int32_t count = 0;
    };

    std::size_t Home(const void* target) const;
    std::size_t Find(const void* target) const;  // its slot, or the empty slot where it would go
    void Grow();

    std::vector<Slot> slots;
    std::size_t used = 0;
    int shift = 0;
};

}  // namespace Engine

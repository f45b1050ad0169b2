/*
 * Counts pointers in a power-of-two table with linear probing, where a null target marks an empty
 * slot. A lookup starts at the address's hashed home and walks on until it meets the target or an
 * empty slot, so the table must keep empty slots and a probe run must have no gaps. Add therefore
 * grows the table before it passes half full, and Remove closes the gap it makes.
 */
#include "Engine/Tween/TargetCounts.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "Engine/Core/Fatal.h"

namespace Engine {

TargetCounts::TargetCounts(std::size_t capacity) {
    // At most half full: probes stay short.
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(capacity * 2, 16));
    slots.resize(size);
    // Room for 100 targets asks for 200 slots and gets 256, so the shift is 56 and leaves 8 bits
    // of the hash.
    shift = 64 - std::countr_zero(size);
}

std::size_t TargetCounts::Home(const void* target) const {
    // Fibonacci hashing: the high bits of the product spread aligned addresses evenly.
    return static_cast<std::size_t>((reinterpret_cast<uintptr_t>(target) * 0x9E3779B97F4A7C15ull) >> shift);
}

std::size_t TargetCounts::Find(const void* target) const {
    const std::size_t mask = slots.size() - 1;
    std::size_t i = Home(target);
    while (slots[i].target != nullptr && slots[i].target != target) i = (i + 1) & mask;
    return i;
}

void TargetCounts::Add(const void* target) {
    KIV_ASSERT(target != nullptr, "TargetCounts::Add: a null target is never counted");
    std::size_t i = Find(target);
    if (slots[i].target == nullptr) {
        // With 16 slots the ninth distinct target grows the table; its slot is then searched again
        // because the entries have moved.
        if ((used + 1) * 2 > slots.size()) {
            Grow();
            i = Find(target);
        }
        slots[i].target = target;
        ++used;
    }
    ++slots[i].count;
}

void TargetCounts::Remove(const void* target) {
    std::size_t hole = Find(target);
    KIV_ASSERT(target != nullptr && slots[hole].target == target,
               "TargetCounts::Remove: the target was not added; pair every Remove with an Add");
    if (--slots[hole].count > 0) return;
    slots[hole] = Slot{};
    --used;
    // Close the gap: later entries of the probe run that could sit in the hole move into it.
    const std::size_t mask = slots.size() - 1;
    for (std::size_t i = (hole + 1) & mask; slots[i].target != nullptr; i = (i + 1) & mask) {
        const std::size_t home = Home(slots[i].target);
        // An entry may move only when the hole lies on its way from home to its slot. With the
        // hole at 3 and the entry at 5, home 3 moves and home 4 stays. Wrapped in 16 slots, with
        // the hole at 15 and the entry at 1, home 15 moves and home 0 stays.
        const bool reachable = hole <= i ? (home <= hole || home > i) : (home <= hole && home > i);
        if (!reachable) continue;
        slots[hole] = slots[i];
        slots[i] = Slot{};
        hole = i;
    }
}

int32_t TargetCounts::Count(const void* target) const {
    if (target == nullptr) return 0;
    const Slot& slot = slots[Find(target)];
    return slot.target == target ? slot.count : 0;
}

void TargetCounts::Grow() {
    std::vector<Slot> old(slots.size() * 2);
    std::swap(old, slots);
    // Twice the slots need one more bit of the hash.
    --shift;
    for (const Slot& slot : old)
        if (slot.target != nullptr) slots[Find(slot.target)] = slot;
}

}  // namespace Engine

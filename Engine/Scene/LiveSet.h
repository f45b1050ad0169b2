#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// One bit per behaviour, by registration index: set while its object is active in the
/// hierarchy. The frame stages walk the set bits instead of every behaviour, most of which sit
/// on inactive pooled objects.
class LiveSet {
public:
    void Set(std::size_t index, bool live) {
        const std::size_t word = index / kBits;
        if (word >= words.size()) words.resize(word + 1, 0);
        const uint64_t bit = uint64_t{1} << (index % kBits);
        words[word] = live ? words[word] | bit : words[word] & ~bit;
    }

    /// Calls `visit(index)` for each set index below `count`, in increasing order. The bits are
    /// read again after each call, so an index the visit clears ahead is skipped and one it
    /// sets ahead is visited, exactly as a walk checking every index on arrival would do.
    template <typename Visit>
    void Walk(std::size_t count, Visit&& visit) const {
        for (std::size_t word = 0; word * kBits < count; ++word) {
            const std::size_t base = word * kBits;
            const uint64_t limit = count - base >= kBits ? ~uint64_t{0} : (uint64_t{1} << (count - base)) - 1;
            uint64_t ahead = ~uint64_t{0};  // the bits not yet passed in this word
            for (;;) {
                const uint64_t pending = (word < words.size() ? words[word] : 0) & limit & ahead;
                if (pending == 0) break;
                const std::size_t bit = static_cast<std::size_t>(std::countr_zero(pending));
                ahead = bit == kBits - 1 ? 0 : ~uint64_t{0} << (bit + 1);
                visit(base + bit);
            }
        }
    }

private:
    static constexpr std::size_t kBits = 64;
    std::vector<uint64_t> words;
};

}  // namespace Engine

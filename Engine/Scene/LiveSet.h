#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Engine {

/// A set of small indices as one bit each (behaviours by registration index, objects by id).
/// The frame stages walk the behaviours on active objects through it instead of every
/// behaviour, most of which sit on inactive pooled objects.
class LiveSet {
public:
    void Set(std::size_t index, bool live) {
        const std::size_t word = index / kBits;
        if (word >= words.size()) words.resize(word + 1, 0);
        const uint64_t bit = uint64_t{1} << (index % kBits);
        words[word] = live ? words[word] | bit : words[word] & ~bit;
    }

    bool Test(std::size_t index) const { return (Word(index / kBits) >> (index % kBits) & 1u) != 0; }

    /// Calls `visit(index)` for each index below `count` set here (and in `also`, when given),
    /// in increasing order. The bits are read again after each call, so an index the visit
    /// clears ahead is skipped and one it sets ahead is visited, exactly as a walk checking
    /// every index on arrival would do.
    /// `ahead(index)` is told of the index two set bits after each one visited (within its word
    /// of 64), before the visit, so the caller can start loading what that one will need.
    template <typename Visit, typename Ahead = void (*)(std::size_t)>
    void Walk(std::size_t count, Visit&& visit, const LiveSet* also = nullptr,
              Ahead&& ahead = [](std::size_t) {}) const {
        for (std::size_t word = 0; word * kBits < count; ++word) {
            const std::size_t base = word * kBits;
            const uint64_t limit = count - base >= kBits ? ~uint64_t{0} : (uint64_t{1} << (count - base)) - 1;
            uint64_t passed = ~uint64_t{0};  // the bits not yet passed in this word
            for (;;) {
                const uint64_t both = Word(word) & (also != nullptr ? also->Word(word) : ~uint64_t{0});
                const uint64_t pending = both & limit & passed;
                if (pending == 0) break;
                const std::size_t bit = static_cast<std::size_t>(std::countr_zero(pending));
                passed = bit == kBits - 1 ? 0 : ~uint64_t{0} << (bit + 1);
                const uint64_t later = pending & (pending - 1);
                if (const uint64_t further = later & (later - 1); further != 0)
                    ahead(base + static_cast<std::size_t>(std::countr_zero(further)));
                visit(base + bit);
            }
        }
    }

private:
    static constexpr std::size_t kBits = 64;
    uint64_t Word(std::size_t word) const { return word < words.size() ? words[word] : 0; }

    std::vector<uint64_t> words;
};

}  // namespace Engine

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
        if (word >= words.size()) {
            words.resize(word + 1, 0);
            filled.resize(word / kBits + 1, 0);
        }
        const uint64_t bit = uint64_t{1} << (index % kBits);
        words[word] = live ? words[word] | bit : words[word] & ~bit;
        const uint64_t wordBit = uint64_t{1} << (word % kBits);
        uint64_t& summary = filled[word / kBits];
        summary = words[word] != 0 ? summary | wordBit : summary & ~wordBit;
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
        const std::size_t wordCount = (count + kBits - 1) / kBits;
        // Most words are empty (pools hold far more idle objects than live ones): the walk goes
        // from one filled word to the next through the summary, read again after each word.
        for (std::size_t group = 0; group * kBits < wordCount; ++group) {
            const std::size_t first = group * kBits;
            const uint64_t groupLimit = LowBits(wordCount - first);
            uint64_t groupPassed = ~uint64_t{0};
            for (;;) {
                const uint64_t filledHere =
                    Filled(group) & (also != nullptr ? also->Filled(group) : ~uint64_t{0}) & groupLimit & groupPassed;
                if (filledHere == 0) break;
                const std::size_t offset = static_cast<std::size_t>(std::countr_zero(filledHere));
                groupPassed = offset == kBits - 1 ? 0 : ~uint64_t{0} << (offset + 1);
                WalkWord(first + offset, count, visit, also, ahead);
            }
        }
    }

private:
    static constexpr std::size_t kBits = 64;
    uint64_t Word(std::size_t word) const { return word < words.size() ? words[word] : 0; }
    uint64_t Filled(std::size_t group) const { return group < filled.size() ? filled[group] : 0; }
    /// The `n` lowest bits set (all 64 from 64 up).
    static uint64_t LowBits(std::size_t n) { return n >= kBits ? ~uint64_t{0} : (uint64_t{1} << n) - 1; }

    template <typename Visit, typename Ahead>
    void WalkWord(std::size_t word, std::size_t count, Visit& visit, const LiveSet* also, Ahead& ahead) const {
        const std::size_t base = word * kBits;
        const uint64_t limit = LowBits(count - base);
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

    std::vector<uint64_t> words;
    /// One bit a word: set while that word has a bit set.
    std::vector<uint64_t> filled;
};

}  // namespace Engine

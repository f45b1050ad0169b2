#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// Pooled records that never move: storage grows by whole chunks, so a record reached before a
/// callback made more records is still good after it. Released slots are reused first (last
/// released, first reused); the pool grows only when none is free and never shrinks.
template <typename T>
class StablePool {
public:
    static constexpr uint32_t kChunkBits = 8;
    static constexpr uint32_t kChunkSize = 1u << kChunkBits;

    /// Makes room for at least `capacity` records up front.
    explicit StablePool(uint32_t capacity) { Grow(capacity); }

    T& operator[](uint32_t index) { return chunks[index >> kChunkBits][index & (kChunkSize - 1)]; }
    const T& operator[](uint32_t index) const { return chunks[index >> kChunkBits][index & (kChunkSize - 1)]; }

    /// A free slot's index, growing the pool by a chunk when none is free.
    uint32_t Acquire() {
        if (free.empty()) Grow(kChunkSize);
        const uint32_t index = free.back();
        free.pop_back();
        return index;
    }

    /// Gives a slot back; its record keeps whatever the caller left in it.
    void Release(uint32_t index) { free.push_back(index); }

    uint32_t Capacity() const { return static_cast<uint32_t>(chunks.size()) * kChunkSize; }

private:
    void Grow(uint32_t count) {
        const uint32_t first = Capacity();
        const uint32_t added = (count + kChunkSize - 1) / kChunkSize;
        for (uint32_t i = 0; i < added; ++i) chunks.push_back(std::make_unique<T[]>(kChunkSize));
        // Every slot fits in the free list, so releasing never allocates.
        free.reserve(Capacity());
        for (uint32_t index = Capacity(); index > first; --index) free.push_back(index - 1);
    }

    std::vector<std::unique_ptr<T[]>> chunks;
    std::vector<uint32_t> free;
};

}  // namespace Engine

#include "Engine/Backends/Bullet/BulletAllocations.h"

#include <cstdint>
#include <cstdlib>
#include <new>

#include <LinearMath/btAlignedAllocator.h>

#include "Engine/Core/Fatal.h"

namespace Engine::BulletAllocations {

namespace {

// Blocks of 32 bytes to 8 KiB come in power-of-two classes and go back to their class's free
// list; larger ones (arrays sized once at start) go straight to the heap.
constexpr int kClasses = 9;
constexpr std::size_t kSmallest = 32;
constexpr int32_t kDirect = -1;
constexpr uint32_t kMagic = 0x42504f4cu;

// Before each block; 16 bytes keep the block as aligned as malloc's.
struct alignas(16) Header {
    uint32_t magic;
    int32_t sizeClass;
};

struct FreeBlock {
    FreeBlock* next;
};

FreeBlock* freeLists[kClasses] = {};
std::size_t fromHeap = 0;

int32_t ClassOf(std::size_t bytes) {
    std::size_t capacity = kSmallest;
    for (int32_t c = 0; c < kClasses; ++c, capacity *= 2)
        if (bytes <= capacity) return c;
    return kDirect;
}

void* Allocate(std::size_t size) {
    const std::size_t bytes = size + sizeof(Header);
    const int32_t sizeClass = ClassOf(bytes);
    void* block = nullptr;
    if (sizeClass != kDirect && freeLists[sizeClass] != nullptr) {
        block = freeLists[sizeClass];
        freeLists[sizeClass] = freeLists[sizeClass]->next;
    } else {
        block = std::malloc(sizeClass == kDirect ? bytes : kSmallest << sizeClass);
        if (block == nullptr) throw std::bad_alloc();
        ++fromHeap;
    }
    auto* header = static_cast<Header*>(block);
    header->magic = kMagic;
    header->sizeClass = sizeClass;
    return header + 1;
}

void Release(void* memory) {
    if (memory == nullptr) return;
    Header* header = static_cast<Header*>(memory) - 1;
    KIV_ASSERT(header->magic == kMagic, "BulletAllocations: a block the pools did not hand out came back; "
                                        "call Install before the physics library allocates anything");
    const int32_t sizeClass = header->sizeClass;
    if (sizeClass == kDirect) {
        std::free(header);
        return;
    }
    // The free-list link takes the header's place until the block is handed out again.
    auto* block = reinterpret_cast<FreeBlock*>(header);
    block->next = freeLists[sizeClass];
    freeLists[sizeClass] = block;
}

}  // namespace

void Install() { btAlignedAllocSetCustom(Allocate, Release); }

std::size_t Count() { return fromHeap; }

}  // namespace Engine::BulletAllocations

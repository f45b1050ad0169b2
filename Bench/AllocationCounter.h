#pragma once

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <execinfo.h>
#include <new>

/// Counts every heap allocation of the process, so a benchmark can report allocations per frame.
/// Include in exactly one source file of a benchmark program (it replaces operator new).
namespace Bench {
inline std::atomic<std::size_t> allocations{0};

/// While true, each allocation on this thread also writes its call stack to standard error, as
/// "program(+offset)" lines under "allocation:"; `addr2line -f -C -e program offset...` names them.
inline thread_local bool traceAllocations = false;

inline void WriteAllocationStack() {
    traceAllocations = false;  // the first backtrace loads its unwinder, which allocates
    void* frames[24];
    const int count = backtrace(frames, 24);
    constexpr char kHeader[] = "allocation:\n";
    std::fwrite(kHeader, 1, sizeof(kHeader) - 1, stderr);
    backtrace_symbols_fd(frames, count, 2);
    traceAllocations = true;
}
}  // namespace Bench

// g++ 12 reports a false -Wmismatched-new-delete where these replacements meet inlined
// benchmark code; they do pair malloc with free.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(std::size_t size) {
    Bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (Bench::traceAllocations) Bench::WriteAllocationStack();
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

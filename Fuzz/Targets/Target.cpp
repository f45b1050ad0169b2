// One libFuzzer target: FUZZ_ENTRY names the entry it feeds (see Fuzz::Entries).
#include <cstdlib>
#include <cstring>

#include "Fuzz/Entries/FuzzEntries.h"

namespace {

void (*Run())(const uint8_t*, size_t) {
    for (const Fuzz::Entry& entry : Fuzz::Entries())
        if (std::strcmp(entry.name, FUZZ_ENTRY) == 0) return entry.run;
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto run = Run();
    run(data, size);
    return 0;
}

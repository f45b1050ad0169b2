#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "Fuzz/Entries/FuzzEntries.h"

// Every input that ever made a fuzz target fail is kept under Tests/Corpus/<entry>/ and fed
// again through the same entry: each must now run to its end.
TEST(FuzzCorpus, EveryKeptInputRunsCleanly) {
    const std::filesystem::path corpus = STAIRFALL_SOURCE_DIR "/Tests/Corpus";
    int replayed = 0;
    for (const Fuzz::Entry& entry : Fuzz::Entries()) {
        const std::filesystem::path folder = corpus / entry.name;
        if (!std::filesystem::is_directory(folder)) continue;
        for (const auto& item : std::filesystem::directory_iterator(folder)) {
            std::ifstream file(item.path(), std::ios::binary);
            const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
            SCOPED_TRACE(item.path().string());
            testing::internal::CaptureStderr();
            entry.run(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
            testing::internal::GetCapturedStderr();
            ++replayed;
        }
    }
    EXPECT_GT(replayed, 0) << "no kept inputs under " << corpus;
}

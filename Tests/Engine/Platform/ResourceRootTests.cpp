#include <gtest/gtest.h>

#include "Engine/Platform/ResourceRoot.h"
#include "Support/TestFolder.h"

namespace {

using Engine::FirstResourceFolder;
using Engine::ResourceFolders;

// A build tree, a test program one level down, an install moved to another prefix and the
// prefix the game was built for: each finds the folder a player would expect, the earlier
// places winning over the later.
TEST(ResourceRoot, SearchesBesideTheProgramThenItsInstallThenTheBuiltPrefix) {
    TestFolder folder;
    const auto root = folder.Path();
    const auto built = root / "usr" / "share" / "stairfall";
    EXPECT_EQ(ResourceFolders(root / "moved" / "bin" / "stairfall", built),
              (std::vector<std::filesystem::path>{root / "moved" / "bin" / "Resources", root / "moved" / "Resources",
                                                  root / "moved" / "share" / "stairfall", built}));

    struct Case {
        std::vector<const char*> holding;  // folders with the scene values in them
        const char* program;
        std::filesystem::path expected;
    } cases[] = {
        {{"build/Resources"}, "build/stairfall", root / "build" / "Resources"},
        {{"build/Resources"}, "build/Tests/stairfall_tests", root / "build" / "Resources"},
        {{"moved/share/stairfall", "usr/share/stairfall"}, "moved/bin/stairfall", root / "moved" / "share" / "stairfall"},
        {{"usr/share/stairfall"}, "copied/stairfall", built},
        {{"moved/bin/Resources", "moved/share/stairfall"}, "moved/bin/stairfall", root / "moved" / "bin" / "Resources"},
        {{}, "moved/bin/stairfall", {}},
    };
    for (const Case& c : cases) {
        TestFolder tree;
        for (const char* holding : c.holding) tree.Write(std::string(holding) + "/Json/scene.json", "{}");
        std::filesystem::path expected = c.expected.empty() ? c.expected : tree.Path() / c.expected.lexically_relative(root);
        EXPECT_EQ(FirstResourceFolder(ResourceFolders(tree / c.program, tree.Path() / "usr/share/stairfall")), expected)
            << c.program;
    }
}

// A folder of the right name without the scene values is not the game's.
TEST(ResourceRoot, AFolderWithoutTheSceneValuesIsPassedOver) {
    TestFolder tree;
    tree.Write("build/Resources/readme.txt", "not the game's");
    tree.Write("share/stairfall/Json/scene.json", "{}");
    EXPECT_EQ(FirstResourceFolder(ResourceFolders(tree / "build" / "stairfall", tree / "share" / "stairfall")),
              tree / "share" / "stairfall");
}

}  // namespace

/*
 * Saves a window's size and fullscreen switch to a file and loads them back. Load gives an empty
 * optional both when there is no file and when its content is unacceptable, and Save returns false
 * when it cannot write.
 */
#include <gtest/gtest.h>

#include "Engine/Platform/WindowState.h"
#include "Support/TestFolder.h"

namespace {

using Engine::WindowState;

TEST(WindowState, RoundTripsThroughItsFile) {
    TestFolder folder;
    const std::string path = (folder / "prefs.window").string();
    EXPECT_FALSE(WindowState::Load(path).has_value());  // first start: nothing remembered
    const WindowState state{1280, 720, true};
    ASSERT_TRUE(state.Save(path));
    // An empty optional never equals a value, so this also fails if nothing could be loaded.
    EXPECT_EQ(WindowState::Load(path), state);
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    // The second save goes to a path that already exists and must replace the first state
    // completely.
    const WindowState smaller{600, 900, false};
    ASSERT_TRUE(smaller.Save(path));
    EXPECT_EQ(WindowState::Load(path), smaller);
}

TEST(WindowState, ABadFileIsIgnored) {
    TestFolder folder;
    const char* bad[] = {
        "",                                          // empty
        "width=800\n",                               // no height
        "width=800\nheight=abc\n",                   // not a number
        "width=100\nheight=900\n",                   // too small to play in
        "width=800\nheight=99999\n",                 // larger than any screen
        "width=800\nheight=900\nfullscreen=2\n",     // not a switch
        "width=800\nheight=900\nsomething else\n",   // not ours
        "width=-800\nheight=900\n",
    };
    for (const char* content : bad) {
        // Every row is written to the same path, and its content is printed if it is wrongly
        // accepted.
        const std::string path = folder.Write("prefs.window", content).string();
        EXPECT_FALSE(WindowState::Load(path).has_value()) << content;
    }
}

TEST(WindowState, AFolderThatCannotBeWrittenIsReported) {
    TestFolder folder;
    // The folder "missing" is never created, and Save is not expected to create it.
    EXPECT_FALSE(WindowState{}.Save((folder / "missing" / "prefs.window").string()));
}

}  // namespace

/*
 * Checks how a resource name is turned into a file inside one folder and what comes back when it
 * cannot be. The fixture writes a small tree for each test, and the tests load from it by name
 * with an optional list of extensions. Successful loads are compared by content, while failures
 * must be false, empty and explained.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Platform/Resources.h"
#include "Support/TestFolder.h"

namespace {

// A resource folder "res" with a secret file beside it, outside the folder.
class ResourcesTest : public testing::Test {
protected:
    // The resources are built from the folder, so the folder member has to be declared first. The
    // binary member is ready as well, since member initialisers run before this body.
    ResourcesTest() : resources(folder / "res") {
        folder.Write("res/Json/structure.store.json", "{\"items\": []}");
        folder.Write("res/Json/both", "without extension");
        folder.Write("res/Json/both.json", "with extension");
        folder.Write("res/English", "key=value\n");
        folder.Write("res/Balls/1005.png", binary);
        folder.Write("secret.txt", "outside");
    }

    TestFolder folder;
    Engine::Resources resources;
    // The length 9 keeps the bytes after the first zero. Built from the pointer alone, the string
    // would stop after four.
    const std::string binary = std::string("\x89PNG\0\xff\x00\r\n", 9);
};

}  // namespace

TEST_F(ResourcesTest, LoadsTextAndBytesUnchanged) {
    const Engine::Resource text = resources.Load("English");
    ASSERT_TRUE(text) << text.error;
    EXPECT_EQ(text.content, "key=value\n");
    EXPECT_EQ(text.path, folder / "res/English");

    const Engine::Resource image = resources.Load("Balls/1005", {".png"});
    ASSERT_TRUE(image) << image.error;
    EXPECT_EQ(image.content, binary);
}

TEST_F(ResourcesTest, TriesTheNameAsGivenThenEachExtension) {
    EXPECT_EQ(resources.Load("Json/structure.store", {".json"}).content, "{\"items\": []}");
    EXPECT_EQ(resources.Load("Json/structure.store.json", {".json"}).content, "{\"items\": []}");
    // Both "both" and "both.json" exist, so this shows that the exact name wins over one with an
    // extension.
    EXPECT_EQ(resources.Load("Json/both", {".json"}).content, "without extension");
    // There is no .jpg file, so the search has to go on to the second extension.
    EXPECT_EQ(resources.Load("Balls/1005", {".jpg", ".png"}).content, binary);
    EXPECT_TRUE(resources.Exists("Json/structure.store", {".json"}));
    EXPECT_FALSE(resources.Exists("Json/structure.store"));
}

TEST_F(ResourcesTest, MissingResourceFailsWithAMessageNamingIt) {
    const Engine::Resource missing = resources.Load("Json/structure.applications", {".json"});
    EXPECT_FALSE(missing);
    EXPECT_TRUE(missing.content.empty());
    EXPECT_NE(missing.error.find("'Json/structure.applications'"), std::string::npos) << missing.error;
    // The message also names the file that was tried with the extension added.
    EXPECT_NE(missing.error.find("Json/structure.applications.json"), std::string::npos) << missing.error;
    EXPECT_FALSE(resources.Load("Json").found) << "a folder is not a resource";
}

TEST_F(ResourcesTest, NamesThatLeaveTheFolderAreRefusedLikeMissingOnes) {
    const std::string absolute = (folder / "secret.txt").string();
    // The explicit length 25 keeps the text behind the NUL. Without it the string would end as
    // "English", a resource that does exist, and the refusal would not be tested.
    const std::string names[] = {
        "../secret.txt",
        "Json/../../secret.txt",
        "Json/../English",  // stays inside, but ".." is never interpreted
        absolute,
        "/etc/passwd",
        "..\\secret.txt",
        "Json\\..\\..\\secret.txt",
        std::string("English\0/../../secret.txt", 25),
        "./English",
        "Json//structure.store.json",
        "Json/",
        "..",
        "",
    };
    for (const std::string& name : names) {
        const Engine::Resource refused = resources.Load(name, {".txt"});
        EXPECT_FALSE(refused) << name;
        EXPECT_TRUE(refused.content.empty()) << name;
        EXPECT_FALSE(refused.error.empty()) << name;
        EXPECT_EQ(refused.error.find('\0'), std::string::npos) << "message carries the raw NUL";
        EXPECT_FALSE(resources.Exists(name, {".txt"})) << name;
    }
    // Joined to the name, this extension would give "Json/../../secret.txt", which climbs out of
    // "res" to the file beside it.
    EXPECT_FALSE(resources.Load("Json", {"/../../secret.txt"})) << "extensions are checked too";
    EXPECT_FALSE(resources.Load("..", {"/secret.txt"}));
}

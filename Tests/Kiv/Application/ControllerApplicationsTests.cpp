/*
 * Checks that the promotion list is loaded from a JSON resource, that an unusable or absent list
 * leaves the controller without applications, and that a usable one is drawn from. The fixture
 * points the global resources at a test folder, a test writes its list there, and OnStart loads
 * it. The last test reads the list in the source tree's Resources folder instead.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Engine/Platform/Resources.h"
#include "Kiv/Application/ControllerApplications.h"
#include "Kiv/Json.h"
#include "Services/Globals.h"
#include "Support/TestFolder.h"

namespace {

using Kiv::Application::ControllerApplications;

class PromotionList : public testing::Test {
protected:
    PromotionList() : resources(folder.Path()) { Globals::Install({.resources = &resources}); }
    // The globals hold a pointer to a member of this fixture, so they are reset before that member
    // is destroyed.
    ~PromotionList() override { Globals::Reset(); }

    void Write(const std::string& text) { folder.Write("Json/structure.applications.json", text); }

    // Must stay above resources, which is built from its path: members are initialised in the
    // order of declaration.
    TestFolder folder;
    Engine::Resources resources;
};

}  // namespace

TEST_F(PromotionList, AListThatCannotBeUsedLeavesThePromotionOutAndTheGameGoesOn) {
    struct Case { const char* what; const char* text; } cases[] = {
        {"malformed JSON", R"({"applications": [)"},
        {"no list", R"({"apps": []})"},
        {"an empty list", R"({"applications": []})"},
        {"a name of the wrong type", R"({"applications": [{"id": "a", "name": 3, "bundle": "Applications/a"}]})"},
        {"an entry without a bundle", R"({"applications": [{"id": "a", "name": "A"}]})"},
    };
    for (const Case& c : cases) {
        Write(c.text);
        // A new controller per case, so that no result carries over from the case before.
        ControllerApplications list;
        list.OnStart();
        EXPECT_FALSE(list.HasApplications()) << c.what;
    }
}

TEST_F(PromotionList, AMissingListIsLeftOutToo) {
    ControllerApplications list;
    list.OnStart();
    EXPECT_FALSE(list.HasApplications());
}

TEST_F(PromotionList, EveryEntryCanBeDrawn) {
    Write(R"({"applications": [{"id": "a", "name": "A", "bundle": "Applications/a"},
                               {"id": "b", "name": "B", "bundle": "Applications/b"}]})");
    ControllerApplications list;
    list.OnStart();
    ASSERT_TRUE(list.HasApplications());
    std::set<std::string> drawn;
    // With two equally likely entries, 200 draws make missing one of them practically impossible.
    for (int i = 0; i < 200; ++i) drawn.insert(list.GetApplication().id);
    EXPECT_EQ(drawn, (std::set<std::string>{"a", "b"}));
}

TEST(ShippedPromotionList, IsUsable) {
    Engine::Resources resources(std::filesystem::path(STAIRFALL_SOURCE_DIR) / "Resources");
    Globals::Install({.resources = &resources});
    std::string error;
    const auto list = Kiv::Json::TryGet<ControllerApplications::Structure>(ControllerApplications::resource, error);
    // Reset comes before the assertions, because a failed ASSERT returns at once and would leave
    // the globals pointing at a local object.
    Globals::Reset();
    ASSERT_TRUE(list.has_value()) << error;
    // Check returns a description of the problem, so an empty string means the list is usable.
    EXPECT_EQ(ControllerApplications::Check(*list), "");
}

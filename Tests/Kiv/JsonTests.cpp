/*
 * Checks how JSON resources are turned into plain records: members are matched by name, and input
 * that does not fit ends the process with a message naming the place. The fixture tests write a
 * file under Json/ in a test folder and read it back with Json::Get, which reaches that folder
 * through the resources installed in Globals. The local records keep their defaults for absent
 * members, whereas the scene record refuses to load without them. The scene test therefore starts
 * from the shipped values and spoils one at a time.
 */
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Platform/Resources.h"
#include "Support/TestFolder.h"
#include "Kiv/Json.h"
#include "Scene/SceneValues.h"
#include "Services/Globals.h"
#include "Support/ShippedScene.h"

namespace JsonRecords {

struct Colour {
    int32_t r = 1;
    int32_t g = 2;
};
KIV_JSON_RECORD(Colour, r, g)

enum class Kind { BALL = 0, PLATE = 1 };

// Holds one member of each kind the mapping has to handle: integers, a string, an enum read from
// its number, a float, a flag, a list and a nested record. The defaults are mostly non-zero, so a
// kept default can be told from a cleared field.
struct Item {
    int32_t index = -1;
    std::string name = "unnamed";
    Kind type = Kind::BALL;
    float price = 9.5f;
    bool video = true;
    std::vector<int32_t> values = {7};
    Colour colour;
};
KIV_JSON_RECORD(Item, index, name, type, price, video, values, colour)

struct Catalogue {
    int32_t version = 7;
    std::vector<Item> items;
    // A fixed-size array has to be matched exactly: a JSON list of one element is refused, not
    // padded.
    std::array<float, 2> range = {0.25f, 0.75f};
    std::vector<std::vector<int32_t>> grid;
};
KIV_JSON_RECORD(Catalogue, version, items, range, grid)

}  // namespace JsonRecords

using JsonRecords::Catalogue;
namespace Json = Kiv::Json;

namespace {

class JsonTest : public testing::Test {
protected:
    // Globals receives a pointer to the fixture's own resources, so the destructor resets it
    // before that member goes away.
    JsonTest() : resources(folder.Path()) { Globals::Install({.resources = &resources}); }
    ~JsonTest() override { Globals::Reset(); }

    void Write(const std::string& name, const std::string& text) { folder.Write("Json/" + name + ".json", text); }

    // The folder must stay declared before resources: members are constructed in declaration
    // order, and resources is built from the folder's path.
    TestFolder folder;
    Engine::Resources resources;
};

}  // namespace

TEST_F(JsonTest, MembersMapByNameAndAbsentOnesKeepDefaults) {
    // Neither "b" nor "extra" is a member of its record, and both are skipped without complaint.
    // The empty second object yields an item made entirely of defaults.
    Write("structure.store", R"({
        "items": [
            {"index": 3, "name": "red", "type": 1, "price": 2, "video": false, "values": [1, 2],
             "colour": {"g": 9, "b": 4}, "extra": "ignored"},
            {}
        ],
        "unknown": {"deep": [1, 2, 3]}
    })");
    const Catalogue catalogue = Json::Get<Catalogue>("structure.store");
    EXPECT_EQ(catalogue.version, 7);
    EXPECT_EQ(catalogue.range, (std::array<float, 2>{0.25f, 0.75f}));
    EXPECT_TRUE(catalogue.grid.empty());
    ASSERT_EQ(catalogue.items.size(), 2u);

    const JsonRecords::Item& first = catalogue.items[0];
    EXPECT_EQ(first.index, 3);
    EXPECT_EQ(first.name, "red");
    EXPECT_EQ(first.type, JsonRecords::Kind::PLATE);
    EXPECT_EQ(first.price, 2.0f);
    EXPECT_FALSE(first.video);
    // The list from the file replaces the default {7} instead of being appended to it.
    EXPECT_EQ(first.values, (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(first.colour.r, 1);
    EXPECT_EQ(first.colour.g, 9);

    const JsonRecords::Item& second = catalogue.items[1];
    EXPECT_EQ(second.index, -1);
    EXPECT_EQ(second.name, "unnamed");
    EXPECT_EQ(second.price, 9.5f);
    EXPECT_TRUE(second.video);
    EXPECT_EQ(second.values, std::vector<int32_t>{7});
}

TEST_F(JsonTest, ArraysAndNestedListsMapElementByElement) {
    // The whole number -1 is accepted for a float, and the empty inner list stays as an empty row.
    Write("grid", R"({"range": [-1, 1.5], "grid": [[1], [], [2, 3]], "items": []})");
    const Catalogue catalogue = Json::Get<Catalogue>("grid");
    EXPECT_EQ(catalogue.range, (std::array<float, 2>{-1.0f, 1.5f}));
    EXPECT_EQ(catalogue.grid, (std::vector<std::vector<int32_t>>{{1}, {}, {2, 3}}));
}

TEST_F(JsonTest, TopLevelListsAndNamesWithTheirExtension) {
    Write("list", "[{\"r\": 5}, {\"g\": 6}]");
    // The extension may be given or left out. A dot alone does not count as one, since
    // "structure.store" elsewhere still finds structure.store.json.
    const auto colours = Json::Get<std::vector<JsonRecords::Colour>>("list.json");
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[0].r, 5);
    EXPECT_EQ(colours[1].g, 6);
}

using JsonDeathTest = JsonTest;

TEST_F(JsonDeathTest, MissingResourceStopsNamingIt) {
    EXPECT_DEATH(Json::Get<Catalogue>("structure.applications"), "resource 'Json/structure.applications' not found");
}

TEST_F(JsonDeathTest, MalformedJsonStopsNamingTheResourceAndTheByte) {
    // Counting from 1, the opening brace is byte 1, the bracket byte 11, and the second of the two
    // commas byte 17.
    Write("broken", "{\"items\": [1, 2,, 3]}");
    EXPECT_DEATH(Json::Get<Catalogue>("broken"), "resource 'Json/broken' .* is not valid JSON at byte 17");
}

TEST_F(JsonDeathTest, MemberOfTheWrongTypeStopsNamingTheMember) {
    // Messages are regular expressions, so brackets and dots are escaped. 1e39 fits a double but
    // not a float, so its member can be named; 1e400 overflows even a double and fails while the
    // text is being parsed, so only the resource is named. 3000000000 is above the int32_t limit
    // of 2147483647.
    struct Case {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"items": [{}, {"price": "cheap"}]})", "member 'items\\[1\\]\\.price': .*string"},
        {R"({"version": 1.5})", "member 'version': expected an integer"},
        {R"({"items": [{"price": 1e39}]})", "member 'items\\[0\\]\\.price': expected a finite number"},
        {R"({"version": 1e400})", "resource 'Json/wrong' .* cannot be read: .*1e400"},
        {R"({"version": 3000000000})", "member 'version': expected an integer"},
        {R"({"items": [{"colour": {"r": true}}]})", "member 'items\\[0\\]\\.colour\\.r'"},
        {R"({"items": [3]})", "member 'items\\[0\\]': expected an object"},
        {R"({"items": {}})", "member 'items': expected an array"},
        {R"({"range": [1]})", "member 'range': expected an array of 2 elements, found 1"},
        {R"({"grid": [[1], ["x"]]})", "member 'grid\\[1\\]\\[0\\]'"},
        {R"([1, 2])", "resource 'Json/wrong' does not fit its record: expected an object"},
    };
    for (const Case& c : cases) {
        Write("wrong", c.text);
        EXPECT_DEATH(Json::Get<Catalogue>("wrong"), c.message) << c.text;
    }
}

// This uses plain TEST because the fixture would install resources; the reset also clears whatever
// was installed before.
TEST(JsonWithoutResourcesDeathTest, UsingItWithoutAResourceFolderNamesTheFix) {
    Globals::Reset();
    EXPECT_DEATH(Json::Get<JsonRecords::Colour>("structure.store"), "Kiv::Json::Use");
}

TEST_F(JsonDeathTest, ATuningValueTheSceneResourceLacksStopsTheStartNamingIt) {
    const nlohmann::json shipped = Tests::ShippedSceneJson();
    Write("scene", shipped.dump());
    const auto values = Json::Get<Scene::SceneValues>("scene");
    EXPECT_EQ(values.track.gap, shipped["track"]["gap"].get<float>());
    EXPECT_EQ(values.environment.colorFHs[6], shipped["environment"]["colorFHs"][6].get<float>());
    struct Case {
        // The path is a JSON pointer, while the message uses member notation:
        // /wheel/sectors/3/parameter is reported as wheel.sectors[3].parameter.
        const char* pointer;
        std::optional<nlohmann::json> replacement;  // none: the key is removed
        const char* message;
    } cases[] = {
        {"/track/gap", std::nullopt, "member 'track\\.gap': missing"},
        {"/cameraTilt", "steep", "member 'cameraTilt'"},
        {"/ball", std::nullopt, "member 'ball': missing"},
        {"/wheel/sectors/3/parameter", std::nullopt, "member 'wheel\\.sectors\\[3\\]\\.parameter': missing"},
        {"/environment", std::nullopt, "member 'environment': missing"},
        {"/environment/colorBVs", nlohmann::json::array({0.5, 0.5}), "member 'environment\\.colorBVs'.*7 elements"},
        {"/environment/colorFSs/4", "pale", "member 'environment\\.colorFSs\\[4\\]'"},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so exactly one value is wrong when the message is
        // checked.
        nlohmann::json spoilt = shipped;
        const nlohmann::json::json_pointer at(c.pointer);
        // A replacement is assigned through the pointer itself, but a key can only be erased from
        // the object that holds it: for /track/gap that means erasing "gap" from /track.
        if (c.replacement)
            spoilt[at] = *c.replacement;
        else
            spoilt[at.parent_pointer()].erase(at.back());
        Write("scene", spoilt.dump());
        EXPECT_DEATH(Json::Get<Scene::SceneValues>("scene"), c.message) << c.pointer;
    }
}

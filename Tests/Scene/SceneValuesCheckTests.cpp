#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

#include "Scene/SceneValuesCheck.h"

namespace {

// The values the game ships with.
Scene::SceneValues Shipped() {
    std::ifstream file(STAIRFALL_SOURCE_DIR "/Resources/Json/scene.json");
    return nlohmann::json::parse(file).get<Scene::SceneValues>();
}

}  // namespace

TEST(SceneValuesCheck, TheShippedValuesAreSoundAndAbsurdValuesNameTheirKey) {
    EXPECT_EQ(Scene::SceneValuesProblem(Shipped()), "");
    struct Case {
        const char* key;
        std::function<void(Scene::SceneValues&)> spoil;
    } cases[] = {
        {"ball.speedStart", [](Scene::SceneValues& v) { v.ball.speedStart = 1e9; }},
        {"gravity", [](Scene::SceneValues& v) { v.gravity = 100.0f; }},
        {"control.factor", [](Scene::SceneValues& v) { v.control.factor = 0.0f; }},
        {"track.gap", [](Scene::SceneValues& v) { v.track.gap = -1.0f; }},
        {"cameraTilt", [](Scene::SceneValues& v) { v.cameraTilt = 720.0f; }},
    };
    for (const Case& c : cases) {
        Scene::SceneValues values = Shipped();
        c.spoil(values);
        EXPECT_EQ(Scene::SceneValuesProblem(values).rfind(std::string(c.key) + ":", 0), 0u)
            << c.key << ": " << Scene::SceneValuesProblem(values);
    }
}

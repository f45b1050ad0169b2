#include <gtest/gtest.h>

#include <functional>

#include "Scene/SceneValuesCheck.h"

TEST(SceneValuesCheck, TheDefaultsAreSoundAndAbsurdValuesNameTheirKey) {
    EXPECT_EQ(Scene::SceneValuesProblem({}), "");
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
        Scene::SceneValues values;
        c.spoil(values);
        EXPECT_EQ(Scene::SceneValuesProblem(values).rfind(std::string(c.key) + ":", 0), 0u)
            << c.key << ": " << Scene::SceneValuesProblem(values);
    }
}

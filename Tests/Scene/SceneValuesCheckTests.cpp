/*
 * Checks that the shipped scene values pass validation and that a single absurd value is reported
 * under its own key. The check returns an empty text when it finds no problem, otherwise a message
 * that starts with the key and a colon.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Scene/SceneValuesCheck.h"
#include "Support/ShippedScene.h"

using Tests::ShippedSceneValues;

TEST(SceneValuesCheck, TheShippedValuesAreSoundAndAbsurdValuesNameTheirKey) {
    EXPECT_EQ(Scene::SceneValuesProblem(ShippedSceneValues()), "");
    struct Case {
        const char* key;
        std::function<void(Scene::SceneValues&)> spoil;
    } cases[] = {
        {"ball.speedStart", [](Scene::SceneValues& v) { v.ball.speedStart = 1e9; }},
        {"gravity", [](Scene::SceneValues& v) { v.gravity = 100.0f; }},
        {"control.factor", [](Scene::SceneValues& v) { v.control.factor = 0.0f; }},
        {"track.gap", [](Scene::SceneValues& v) { v.track.gap = -1.0f; }},
        {"cameraTilt", [](Scene::SceneValues& v) { v.cameraTilt = 720.0f; }},
        {"environment.colorBSs[2]", [](Scene::SceneValues& v) { v.environment.colorBSs[2] = 1.5f; }},
        {"environment.colorFHs[6]", [](Scene::SceneValues& v) { v.environment.colorFHs[6] = -0.1f; }},
    };
    for (const Case& c : cases) {
        // A fresh copy for each case, so that just one value is wrong at a time.
        Scene::SceneValues values = ShippedSceneValues();
        c.spoil(values);
        // Searching backwards from position 0 can match only at the very start, so the message
        // must begin with the key.
        EXPECT_EQ(Scene::SceneValuesProblem(values).rfind(std::string(c.key) + ":", 0), 0u)
            << c.key << ": " << Scene::SceneValuesProblem(values);
    }
}

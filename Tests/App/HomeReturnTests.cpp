/*
 * Plays a round trip from the home screen into a run and back, using the game's own buttons, and
 * compares the home screen before and after. Sizes and the best score's position are recorded once
 * the menu has had 60 frames to settle, before the first tap can animate anything.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "Engine/Render/RectTransform.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Screens/Home.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Position.h"
#include "Scene/ButtonDirectory.h"
#include "Support/AppFixture.h"

namespace {

using Kiv::Application::State;

void Tap(Tests::AppFixture& app, const char* name) {
    Kiv::Entities::Button* button = app.game->Buttons().Find(name);
    // ASSERT returns from this helper alone, so after a failure here the calling test carries on
    // without the tap.
    ASSERT_NE(button, nullptr) << name;
    Scene::ButtonDirectory::Tap(*button);
}

}  // namespace

// A run started and left from the pause popup: each home button tapped on the way keeps its
// size and scale when the home screen comes back, and the best score is back in sight.
TEST(HomeReturn, TappedButtonsAndTheBestScoreComeBackAsTheyWere) {
    Tests::AppFixture app(1798018200, 1);
    ASSERT_TRUE(app.Until(State::MENU));
    app.Frames(60);
    const char* names[] = {"menu.OnStart", "menu.OnPlay", "menu.OnEndless", "pause.OnMenu"};
    std::map<std::string, Engine::Vec2> sizes;
    for (const char* name : names)
        sizes[name] = app.game->Buttons().Find(name)->gameObject->Get<Engine::RectTransform>()->sizeDelta;
    Kiv::Node* best = app.C().screens.menu->score;
    ASSERT_NE(best, nullptr);
    const Engine::Vec3 bestAt = Kiv::Node_Position::GetPosition(best);

    Tap(app, "menu.OnEndless");
    Tap(app, "menu.OnPlay");
    app.Frames(30);
    Tap(app, "menu.OnStart");
    ASSERT_TRUE(app.Until(State::GAME));
    app.Frames(60);
    Tap(app, "game.OnPause");
    app.Frames(30);
    Tap(app, "pause.OnMenu");
    ASSERT_TRUE(app.Until(State::MENU, 200));
    // The fade and scale below are compared with their final values, so the returning screen needs
    // time to finish its movement.
    app.Frames(90);
    for (const char* name : names) {
        const Engine::GameObject* object = app.game->Buttons().Find(name)->gameObject;
        EXPECT_EQ(object->Get<Engine::RectTransform>()->sizeDelta, sizes[name]) << name;
        EXPECT_FLOAT_EQ(object->localScale.x, 1.0f) << name;
    }
    // Being in sight takes all three: the created state, full opacity and the recorded position.
    EXPECT_TRUE(best->states.create);
    EXPECT_FLOAT_EQ(Kiv::Node_Color::GetFade(best), 1.0f);
    EXPECT_EQ(Kiv::Node_Position::GetPosition(best), bestAt);
}

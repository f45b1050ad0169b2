/*
 * Lets a bot play the real game for up to 600 frames and checks the shadow spot under the ball in
 * each frame that shows it. The spot must lie below the ball, be large near the surface and small
 * from high up.
 */
#include <gtest/gtest.h>

#include "App/AutoplayBot.h"
#include "Engine/Render/MeshRenderer.h"
#include "Kiv/Application/Entities/Character.h"
#include "Scene/BallShadow.h"
#include "Support/AppFixture.h"

using Kiv::Application::State;

TEST(BallShadow, LiesOnTheSurfaceBelowTheBallAndShrinksWithHeight) {
    Tests::AppFixture app(1798018200, 1);
    ASSERT_TRUE(app.Until(State::MENU));
    app.C().ChangeState(State::GAME, 0);
    Engine::GameObject* holder = app.game->GetScene().Find("BallShadow");
    ASSERT_NE(holder, nullptr);
    const auto* spot = holder->Children().front()->Get<Engine::MeshRenderer>();
    Engine::GameObject* ball = app.C().character->gameObject;
    App::AutoplayBot bot(*app.game);
    int seen = 0, grounded = 0, high = 0;
    for (int frame = 0; frame < 600 && ball->ActiveInHierarchy(); ++frame) {
        bot.Steer();
        app.Frames(1);
        // A hidden spot has no place or size worth checking.
        if (!spot->enabled) continue;
        ++seen;
        const float below = ball->WorldPosition().y - spot->gameObject->WorldPosition().y;
        EXPECT_GE(below, 0.7f) << "frame " << frame << ": the spot is under the ball";
        if (below < 1.0f) {
            ++grounded;
            EXPECT_GT(spot->gameObject->localScale.x, 2.3f) << "full size at the ball's feet";
        }
        if (below > 61.0f) {
            ++high;
            EXPECT_NEAR(spot->gameObject->localScale.x, 0.96f, 0.01f) << "at its least from high up";
        }
    }
    // Without these counts the test would pass even if the spot had stayed hidden or the ball had
    // not reached both heights.
    EXPECT_GT(seen, 200) << "the spot shows most of the time";
    EXPECT_GT(grounded, 0);
    EXPECT_GT(high, 0);
}

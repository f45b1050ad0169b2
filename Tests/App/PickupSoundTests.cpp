/*
 * Lets the bot play a run until the currency counter leaves zero, then searches the audio device's
 * record of started clips for the coin sound.
 */
#include <gtest/gtest.h>

#include <string>

#include "App/AutoplayBot.h"
#include "Kiv/Application/Counter.h"
#include "Support/AppFixture.h"

namespace {

using Kiv::Application::State;

bool Heard(const Engine::AudioDevice& audio, const std::string& clip) {
    for (int32_t i = 0; i < audio.PlayedCount(); ++i)
        if (audio.Played(i).name == clip) return true;
    return false;
}

}  // namespace

TEST(PickupSound, ACollectedGemIsHeard) {
    Tests::AppFixture app(1798018200, 2);
    ASSERT_TRUE(app.Until(State::MENU));
    app.game->GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
    app.C().ChangeState(State::GAME, 0);
    App::AutoplayBot bot(*app.game);
    // At most 1800 frames, 1800 / 60 = 30 seconds. Stopping at the first gem leaves few later
    // starts that could push the coin out of the record.
    for (int i = 0; i < 1800 && app.C().counter->values.currency == 0; ++i) {
        bot.Steer();
        app.game->Frame(Tests::AppFixture::kFrame);
    }
    ASSERT_GT(app.C().counter->values.currency, 0) << "the bot picks up a gem within half a minute";
    EXPECT_TRUE(Heard(app.game->GetAudio(), "Sounds/coin"));
}

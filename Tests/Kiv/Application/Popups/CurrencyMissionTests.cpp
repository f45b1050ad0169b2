#include <gtest/gtest.h>

#include "Engine/Ads/AdTypes.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/Popups/CurrencyMission.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Pool.h"
#include "Support/AppFixture.h"
#include "Support/TestFolder.h"

using Kiv::Application::State;
using Mission = Kiv::Application::Misc::Mission;

// A run lost with its mission complete: the reward popup bursts the gem sprites, credits the
// mission's gems once, and its claim button (live only once faded in) leads to FINISH and the
// next mission.
TEST(CurrencyMissionPopup, CreditsTheRewardOnceAndClosesIntoTheNextMission) {
    Tests::AppFixture f;
    f.game->GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
    ASSERT_TRUE(f.Until(State::MENU));
    f.C().ChangeState(State::GAME, 0);
    Mission* mission = f.C().controllers.mission->GetCurrentMission();
    const int32_t index = mission->index;
    mission->state = Mission::State::COMPLETE;
    mission->values.currency = 40;
    const int32_t gems = f.C().counter->values.currency;
    f.C().ChangeState(State::LOSE, 0);
    f.Frames(30);

    auto* popup = f.C().popups.currency.mission;
    ASSERT_TRUE(popup->IsShown());
    EXPECT_EQ(f.C().state, State::LOSE);
    EXPECT_EQ(f.C().counter->values.currency, gems) << "nothing is credited before the burst";
    Kiv::Entities::Button* claim = popup->buttons.close;

    int32_t mostSprites = 0;
    for (int i = 0; i < 150; ++i) {
        f.Frames(1);
        mostSprites = std::max(mostSprites, f.C().elements->currency->Count());
    }
    EXPECT_EQ(mostSprites, 100);
    EXPECT_EQ(f.C().counter->values.currency, gems + 40);
    EXPECT_TRUE(claim->states.create);
    EXPECT_FALSE(claim->IsInteractable()) << "the claim button fades in before it takes a tap";

    f.Frames(60);
    ASSERT_TRUE(claim->IsInteractable());
    EXPECT_EQ(f.C().elements->currency->Count(), 0) << "every sprite of the burst has gone";
    claim->OnPointerClick({});
    f.Frames(60);
    EXPECT_FALSE(popup->IsShown());
    EXPECT_EQ(f.C().state, State::FINISH);
    EXPECT_EQ(f.C().controllers.mission->GetCurrentMission()->index, index + 1);
    EXPECT_EQ(f.C().counter->values.currency, gems + 40) << "the reward is credited once";
}

// The game closed while the reward popup is still open: the gems and the mission's claim were
// saved together, so the next start is on the next mission and pays the reward no second time.
TEST(CurrencyMissionPopup, ClosingWithThePopupOpenNeverPaysTheRewardTwice) {
    int32_t index = 0;
    int32_t gems = 0;
    TestFolder folder;
    {
        Tests::AppFixture f;
        f.game.reset();
        f.options.prefs = (folder / "prefs.db").string();
        f.game = std::make_unique<App::Game>(f.options);
        f.game->GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);
        ASSERT_TRUE(f.Until(State::MENU));
        f.C().ChangeState(State::GAME, 0);
        Mission* mission = f.C().controllers.mission->GetCurrentMission();
        index = mission->index;
        mission->state = Mission::State::COMPLETE;
        mission->values.currency = 40;
        gems = f.C().counter->values.currency;
        f.C().ChangeState(State::LOSE, 0);
        f.Frames(150);
        ASSERT_TRUE(f.C().popups.currency.mission->IsShown());
        ASSERT_EQ(f.C().counter->values.currency, gems + 40);
    }
    Tests::AppFixture again;
    again.game.reset();
    again.options.prefs = (folder / "prefs.db").string();
    again.game = std::make_unique<App::Game>(again.options);
    ASSERT_TRUE(again.Until(State::MENU));
    EXPECT_EQ(again.C().counter->values.currency, gems + 40);
    const Mission* next = again.C().controllers.mission->GetCurrentMission();
    EXPECT_EQ(next->index, index + 1);
    EXPECT_EQ(next->state, Mission::State::NORMAL);
}

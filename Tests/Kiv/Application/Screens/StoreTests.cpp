/*
 * Drives the store page with real taps and frame steps, then checks tiles, popups, the gem balance
 * and what is saved. Open sets the gems on the home screen and only then enters the store, so a
 * test that needs an item in some state changes it before calling Open. Effects run over time, so
 * a test either waits for the page to settle or reads a node at a chosen frame in the middle of an
 * effect. The tests outside the fixture either build a new game for each row or call one static
 * function.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/UIText.h"
#include "Kiv/Application/ControllerMissions.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Misc/DisplayStoreElement.h"
#include "Kiv/Application/Misc/DisplayStoreElementState.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Screens/Store.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/ScrollView.h"
#include "Kiv/Storage.h"
#include "Support/ScreenDriving.h"

namespace {

using Kiv::Application::State;
using Kiv::Application::Misc::DisplayStoreElement;
using Kiv::Application::Misc::DisplayStoreElementState;
using Kiv::Application::Misc::Item;
using Kiv::Application::Screens::Store;

// The timings in these tests take 60 frames as one second, since 9 frames are 0.15 s, so this is a
// wait of one second.
constexpr int kShown = 60;  // frames for the page and its badges to settle

// A null pointer and a node whose create flag is off both count as absent, so optional badges can
// be passed in without a check.
bool Present(const Kiv::Node* node) { return node != nullptr && node->states.create; }

// Reads the string from the text component behind a badge. The badge, its text node and the UIText
// must all exist, as none of them is checked here.
std::string Number(const DisplayStoreElementState* badge) {
    return badge->text->gameObject->Get<Engine::UIText>()->text;
}

// The game on its home screen with `gems` gems, the store opened from there.
class StorePage : public testing::Test, public Tests::ScreenDriving {
protected:
    // The gems are set after the menu is reached and before the tap, so the page opens with that
    // balance. The ASSERT macros return from the function they stand in, which is why this returns
    // void.
    void Open(int32_t gems) {
        ASSERT_TRUE(Until(State::MENU));
        C().counter->values.currency = gems;
        ASSERT_TRUE(Tap("menu.OnStore"));
        ASSERT_TRUE(Until(State::STORE));
        Frames(kShown);
    }

    Store& Page() { return *C().screens.store; }
    Item& Get(Item::Type type, int32_t index) { return *C().controllers.store->GetItemByIndex(type, index); }
    // Finds a tile by the name made of its type number and index, so ball 1001 is
    // "store.item.1.1001". The cast is unchecked, so the name must belong to a store tile.
    DisplayStoreElement& Tile(Item::Type type, int32_t index) {
        return *static_cast<DisplayStoreElement*>(Find("store.item." + std::to_string(static_cast<int>(type)) + "." +
                                                       std::to_string(index)));
    }
    // The fixed 1 is the type number of balls, so this names ball tiles only; a plate has to be
    // reached through Tile.
    static std::string Name(int32_t index) { return "store.item.1." + std::to_string(index); }
};

}  // namespace

// Covers the edge of the price check: a balance equal to the price is enough and leaves exactly 0.
TEST_F(StorePage, ExactlyThePriceBuysTheBallAndItsPopupSelectsIt) {
    Open(100);
    // Holds the premise of the test. If the item data gave this ball another price, 100 gems would
    // no longer be the exact amount, so the test stops here.
    ASSERT_EQ(Get(Item::Type::BALL, 1001).price, 100);
    ASSERT_TRUE(Tap(Name(1001)));
    EXPECT_EQ(C().counter->values.currency, 0);
    // The default of -1 tells a key that was never written from a saved balance of 0.
    EXPECT_EQ(Kiv::Storage::GetInt("values.currency", -1), 0) << "the payment is saved at once";
    EXPECT_TRUE(C().popups.unlock.index->IsShown());
    EXPECT_EQ(C().popups.unlock.index->index, 1001);

    // States and badges are read only after the popup has closed and the page has settled. Ball
    // 1005 was the one in use, so selecting 1001 must also put it back to NORMAL.
    ASSERT_TRUE(Tap("unlock.index.OnClose"));
    Frames(kShown);
    EXPECT_EQ(Get(Item::Type::BALL, 1001).state, Item::State::SELECTED);
    EXPECT_EQ(Get(Item::Type::BALL, 1005).state, Item::State::NORMAL);
    EXPECT_TRUE(Present(Tile(Item::Type::BALL, 1001).badges.select));
    EXPECT_FALSE(Present(Tile(Item::Type::BALL, 1001).badges.currency));
    EXPECT_TRUE(Present(Tile(Item::Type::BALL, 1001).elements.ball));
    EXPECT_EQ(C().state, State::STORE);
}

// One gem below the price of 100 is refused, and the refusal is shown by three effects that start
// one after the other.
TEST_F(StorePage, OneGemShortChangesNothingButShakesTheTileTheGemsAndTheVideoButton) {
    Open(99);
    DisplayStoreElement& tile = Tile(Item::Type::BALL, 1001);
    // The resting positions are taken before the tap because the shakes move these same nodes.
    const float x = Kiv::Node_Position::GetPositionX(&tile);
    const float gemsX = Kiv::Node_Position::GetPositionX(Page().currency);
    ASSERT_TRUE(Tap(Name(1001)));
    EXPECT_EQ(C().counter->values.currency, 99);
    EXPECT_EQ(Get(Item::Type::BALL, 1001).state, Item::State::LOCKED);
    EXPECT_FALSE(C().popups.unlock.index->IsShown());

    Frames(9);  // 0.15 s: the tile is mid-shake, the gems not yet
    EXPECT_NE(Kiv::Node_Position::GetPositionX(&tile), x);
    EXPECT_FLOAT_EQ(Kiv::Node_Position::GetPositionX(Page().currency), gemsX);
    Frames(24);  // 0.55 s: the gems shake
    EXPECT_NE(Kiv::Node_Position::GetPositionX(Page().currency), gemsX);
    Frames(27);  // 1.0 s: the video button has grown past its resting size
    EXPECT_GT(Kiv::Node_Scale::GetScale(Page().buttons.video), 1.2f);
    // This is frame 120, two seconds in, when all three effects must be over. The video button
    // rests at a scale of 1.2, not 1.
    Frames(60);
    EXPECT_FLOAT_EQ(Kiv::Node_Position::GetPositionX(&tile), x) << "a shake ends where it began";
    EXPECT_FLOAT_EQ(Kiv::Node_Position::GetPositionX(Page().currency), gemsX);
    EXPECT_FLOAT_EQ(Kiv::Node_Scale::GetScale(Page().buttons.video), 1.2f);
}

TEST_F(StorePage, TilesShowHowEachCategoryIsObtained) {
    // With no gems at all, the price badge still has to show on balls that cannot be paid for yet.
    Open(0);
    struct Case {
        Item::Type type;
        int32_t index;
        const char* badge;  // the one price-like badge shown, or "" for none
        // A nullptr skips the text check, for rows where only the kind of badge matters.
        const char* number;
        // The first two are badges of the tile; preview is true if any one of its ball, plate or
        // random pictures is shown.
        bool normal, select, preview;
    } cases[] = {
        {Item::Type::BALL, 1001, "currency", "100", true, false, false},  // gems
        {Item::Type::BALL, 3001, "flag", nullptr, true, false, false},    // a flag ball
        {Item::Type::BALL, 4001, "currency", nullptr, true, false, false}, // a special ball, for gems too
        {Item::Type::BALL, 5004, "mission", "5", true, false, false},     // 5 missions to go
        {Item::Type::BALL, 1005, "", nullptr, false, true, true},         // the ball in use
        {Item::Type::BALL, 2001, "", nullptr, true, false, true},         // the random ball, owned
        {Item::Type::PLATE, 2001, "", nullptr, true, false, true},        // the random plate, owned
    };
    for (const Case& c : cases) {
        const DisplayStoreElement& tile = Tile(c.type, c.index);
        const auto& b = tile.badges;
        const std::string badge = c.badge;
        // One loop covers all rows, so each failure carries the type and index, such as "1.1001".
        const std::string at = std::to_string(static_cast<int>(c.type)) + "." + std::to_string(c.index);
        EXPECT_EQ(Present(b.currency), badge == "currency") << at;
        EXPECT_EQ(Present(b.flag), badge == "flag") << at;
        EXPECT_EQ(Present(b.mission), badge == "mission") << at;
        EXPECT_EQ(Present(b.normal), c.normal) << at;
        EXPECT_EQ(Present(b.select), c.select) << at;
        const bool preview = Present(tile.elements.ball) || Present(tile.elements.plate) || Present(tile.elements.random);
        EXPECT_EQ(preview, c.preview) << at;
        if (c.number != nullptr) {
            // Only mission and currency rows give a number, so a row that is not a mission can be
            // read from the currency badge.
            const DisplayStoreElementState* shown = badge == "mission" ? b.mission : b.currency;
            EXPECT_EQ(Number(shown), c.number) << at;
        }
    }
    // Every priced tile shows its own price.
    EXPECT_EQ(Number(Tile(Item::Type::BALL, 1010).badges.currency), std::to_string(Get(Item::Type::BALL, 1010).price));
    // The owned random items show the spinning random preview and their badge.
    const DisplayStoreElement& random = Tile(Item::Type::BALL, 2001);
    EXPECT_TRUE(Present(random.elements.random));
    EXPECT_FALSE(random.elements.random->GetTweens().empty()) << "it spins";
    EXPECT_TRUE(Present(random.badges.random));
}

TEST_F(StorePage, TheSelectedRandomBallSpinsWithoutItsBadge) {
    // Changed before Open, so the page comes up with the random ball already selected.
    Get(Item::Type::BALL, 2001).ChangeState(&C(), Item::State::SELECTED, false);
    Open(0);
    const DisplayStoreElement& random = Tile(Item::Type::BALL, 2001);
    EXPECT_TRUE(Present(random.elements.random));
    EXPECT_FALSE(random.elements.random->GetTweens().empty());
    EXPECT_FALSE(Present(random.badges.random));
    EXPECT_TRUE(Present(random.badges.select));
}

// The number shown is 5 minus the completed missions: 3 done and 2 skipped leave 2, not 0. At 5
// done the mission badge gives way to the currency badge, and extra skips change nothing.
TEST(StoreChallengeBall, CountsCompletedMissionsOnly) {
    // Ball 5004 needs 5 missions and costs nothing once they are done.
    struct Case { int completed; int skipped; bool buyable; const char* shown; } cases[] = {
        {0, 0, false, "5"}, {4, 0, false, "1"}, {3, 2, false, "2"}, {5, 0, true, nullptr}, {5, 3, true, nullptr}};
    for (const Case& c : cases) {
        Tests::ScreenDriving fresh;  // a new game on a new store for each case
        ASSERT_TRUE(fresh.Until(State::MENU));
        auto* missions = fresh.C().controllers.mission;
        // The missions are advanced before the store opens, so the tile appears with its final
        // count and no refresh is needed.
        for (int i = 0; i < c.completed; ++i) missions->NextMission();
        for (int i = 0; i < c.skipped; ++i) missions->SkipMission();
        ASSERT_TRUE(fresh.Tap("menu.OnStore"));
        ASSERT_TRUE(fresh.Until(State::STORE));
        fresh.Frames(kShown);
        auto& tile = *static_cast<DisplayStoreElement*>(fresh.Find("store.item.1.5004"));
        const std::string at = std::to_string(c.completed) + " done, " + std::to_string(c.skipped) + " skipped";
        EXPECT_EQ(Present(tile.badges.mission), !c.buyable) << at;
        EXPECT_EQ(Present(tile.badges.currency), c.buyable) << at;
        if (c.shown != nullptr) {
            EXPECT_EQ(Number(tile.badges.mission), c.shown) << at;
        }
        // The player scrolls down to the challenge balls first.
        Store& page = *fresh.C().screens.store;
        // Asking for far more than the list can scroll and clamping it gives the furthest position
        // without knowing the list's length. A tile outside the window takes no tap, so the tap
        // below depends on this.
        Kiv::Node_Position::SetPositionY(page.sectionContent1, page.scroll1->Clamp(1e6f));
        // The tap must land in both kinds of case; whether the ball was obtained is told by the
        // popup alone.
        ASSERT_TRUE(fresh.Tap("store.item.1.5004"));
        EXPECT_EQ(fresh.C().popups.unlock.index->IsShown(), c.buyable) << at;
    }
}

TEST_F(StorePage, TheMissionBadgeGivesWayToThePriceOnceTheMissionsAreDone) {
    Open(0);
    DisplayStoreElement& tile = Tile(Item::Type::BALL, 5001);  // one mission needed
    ASSERT_TRUE(Present(tile.badges.mission));
    C().controllers.mission->NextMission();
    // No frame runs between this refresh and the next two checks, so both badges are seen at once,
    // the new one in and the old one on its way out.
    Page().OnUpdateData(false);
    EXPECT_TRUE(Present(tile.badges.currency));
    EXPECT_TRUE(Present(tile.badges.mission)) << "it drops out rather than vanishing";
    Frames(kShown);
    EXPECT_FALSE(Present(tile.badges.mission));
    EXPECT_TRUE(Present(tile.badges.currency));
}

TEST_F(StorePage, TappingTheSelectedTileOrCloseGoesBackToWhereTheStoreOpened) {
    Open(0);
    // Ball 1005 is already in use, so tapping it neither buys nor changes a selection but leaves
    // the store.
    ASSERT_TRUE(Tap(Name(1005)));
    EXPECT_TRUE(Until(State::MENU, 120));
    EXPECT_FALSE(Page().IsShown());

    ASSERT_TRUE(Tap("menu.OnStore"));
    ASSERT_TRUE(Until(State::STORE));
    Frames(kShown);
    ASSERT_TRUE(Tap("store.OnClose"));
    EXPECT_TRUE(Until(State::MENU, 120));
}

TEST_F(StorePage, AnOwnedTileIsSelectedWithATap) {
    // The ball is made owned before the page opens, so with 0 gems the tap selects it rather than
    // buying it.
    Get(Item::Type::BALL, 1002).ChangeState(&C(), Item::State::NORMAL, false);
    Open(0);
    ASSERT_TRUE(Tap(Name(1002)));
    EXPECT_EQ(C().controllers.store->GetCurrentIndex(Item::Type::BALL), 1002);
    EXPECT_EQ(Get(Item::Type::BALL, 1005).state, Item::State::NORMAL);
    EXPECT_EQ(C().state, State::STORE);
}

TEST_F(StorePage, TheVideoButtonPaysForAWatchedVideoAndShakesWithoutOne) {
    Open(0);
    game->GetAds().SetViewer(Engine::AdViewer::WATCH);
    game->GetAds().SetFill(Engine::AdFormat::REWARDED, Engine::AdFill::NONE);  // no video after this one
    ASSERT_TRUE(Tap("store.OnVideo"));
    // Steps one frame at a time and stops as soon as the reward shows, so the length of the video
    // is not assumed. The limit of 3600 frames, one minute, ends the wait if it never comes.
    for (int i = 0; i < 3600 && !C().popups.currency.promotion->IsShown(); ++i) Frames(1);
    EXPECT_TRUE(C().popups.currency.promotion->IsShown()) << "a watched video opens the 50-gem reward";
    C().popups.currency.promotion->Hide();
    Frames(600);

    ASSERT_TRUE(Tap("store.OnVideo"));
    // Read 0.1 s after the tap, while the shake still runs. A finished shake is back where it
    // began, at x 0, and would look like no shake.
    Frames(6);
    EXPECT_FALSE(C().popups.currency.promotion->IsShown());
    EXPECT_NE(Kiv::Node_Position::GetPositionX(Page().buttons.video), 0.0f) << "no video: the button shakes";
}

// The rows agree with a scroll of 2390 minus the tile's y for balls and 290 minus y for plates,
// never below 0. A ball at 2110 gives 280, a plate at -830 gives 1120, and a ball at 2670 would
// give -280 and is held at 0.
TEST(StoreScroll, EachTabMovesItsSelectedTileIntoView) {
    struct Case { Item::Type type; float tileY; float scroll; } cases[] = {
        {Item::Type::BALL, 2670.0f, 0.0f}, {Item::Type::BALL, 2390.0f, 0.0f}, {Item::Type::BALL, 2110.0f, 280.0f},
        {Item::Type::BALL, -50.0f, 2440.0f}, {Item::Type::PLATE, 570.0f, 0.0f}, {Item::Type::PLATE, 290.0f, 0.0f},
        {Item::Type::PLATE, -830.0f, 1120.0f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(Store::ScrollTarget(c.type, c.tileY), c.scroll) << static_cast<int>(c.type) << " " << c.tileY;
}

TEST_F(StorePage, OpeningATabScrollsToItsSelectedTileWithinTheList) {
    C().controllers.store->UsePlantByLv(23);  // plate 2024, the last row
    // Both selections are made before the store opens, as each tab is to open at its selected
    // tile.
    Get(Item::Type::BALL, 5012).ChangeState(&C(), Item::State::SELECTED, false);
    Open(0);
    // Balls: the last challenge ball is far down; the list goes as far as it can.
    DisplayStoreElement& ball = Tile(Item::Type::BALL, 5012);
    EXPECT_GT(Kiv::Node_Position::GetPositionY(Page().sectionContent1), 0.0f);
    EXPECT_TRUE(Page().IsInView(ball));
    EXPECT_TRUE(Tap(Name(5012))) << "the selected tile is in view, so it takes the tap";
    ASSERT_TRUE(Until(State::MENU, 120));

    // The tap on the selected ball left the store, so it is opened again before the plate tab is
    // tried.
    ASSERT_TRUE(Tap("menu.OnStore"));
    ASSERT_TRUE(Until(State::STORE));
    Frames(kShown);
    ASSERT_TRUE(Tap("store.OnSection2"));
    Frames(kShown);
    EXPECT_TRUE(Page().IsInView(Tile(Item::Type::PLATE, 2024)));
    EXPECT_FALSE(Page().IsInView(Tile(Item::Type::PLATE, 2002))) << "the first row scrolled out at the top";
    EXPECT_FALSE(Page().IsInView(ball)) << "the ball tab is closed";
}

TEST_F(StorePage, ATileScrolledOutOfViewTakesNoTap) {
    // The balance is high so that a tap getting through to a tile could be paid for and would show
    // in the gems.
    Open(1000);
    DisplayStoreElement& last = Tile(Item::Type::BALL, 5012);
    EXPECT_FALSE(Page().IsInView(last));
    EXPECT_FALSE(last.IsInteractable());
    EXPECT_FALSE(Tap(Name(2024)));  // the last currency ball, rows below the window
    EXPECT_EQ(C().counter->values.currency, 1000);
}

TEST_F(StorePage, DraggingTheListScrollsItAndBuysNothing) {
    Open(1000);
    const DisplayStoreElement& tile = Tile(Item::Type::BALL, 1001);
    const Engine::Vec2 at = PixelsOf(*tile.gameObject);
    // The list is laid out on a height of 1920 units while the drag is given in pixels. On a
    // screen 960 pixels high the scale is 0.5, so 600 units become a drag of 300 pixels.
    const float scale = game->GetDevice().screenSize.y / 1920.0f;
    Drag(at, at - Engine::Vec2(0.0f, 600.0f * scale), 20);  // the finger goes up: the list follows
    // Taken right after the release, so any later growth comes from gliding and not from the
    // finger.
    const float moved = Kiv::Node_Position::GetPositionY(Page().sectionContent1);
    EXPECT_NEAR(moved, 600.0f, 40.0f);
    EXPECT_EQ(C().counter->values.currency, 1000) << "the drag began on a tile and did not tap it";
    EXPECT_EQ(Get(Item::Type::BALL, 1001).state, Item::State::LOCKED);
    Frames(120);
    EXPECT_GT(Kiv::Node_Position::GetPositionY(Page().sectionContent1), moved) << "it glides on after release";
}

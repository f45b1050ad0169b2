/*
 * Checks which store items are owned, selected, offered or buyable, what level rewards do, and
 * which catalogues stop the game. The controller starts from the shipped catalogue, or from a
 * generated one set by UseCatalogue, and lays the stored item states over it. UseCatalogue,
 * StoreItem and other storage writes therefore come before Start, and changes to live items come
 * after it. One item per type can be selected across all lists, so the helpers search every list
 * and not just one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "Engine/Platform/Resources.h"
#include "Support/TestFolder.h"
#include "Kiv/Application/ControllerStore.h"
#include "Kiv/Storage.h"
#include "Tests/Kiv/Application/CatalogueJson.h"
#include "Tests/Kiv/Application/ProgressionFixture.h"

namespace {

using Item = Kiv::Application::Misc::Item;
using Mission = Kiv::Application::Misc::Mission;
using State = Kiv::Application::State;
constexpr Item::Type BALL = Item::Type::BALL;
constexpr Item::Type PLATE = Item::Type::PLATE;

class ControllerStoreTest : public testing::Test, public Tests::ProgressionFixture {
protected:
    /// Reads the catalogue from `catalogue` instead of the game's resources.
    void UseCatalogue(const Tests::CatalogueJson& catalogue) {
        folder.Write("Json/structure.store.json", catalogue.Text());
        // The test owns these resources because Kiv::Json gets a bare pointer to them. A second
        // call frees the earlier ones, so the new pointer is handed over right away.
        custom = std::make_unique<Engine::Resources>(folder.Path());
        Kiv::Json::Use(custom.get());
    }

    // Writes the three values under the keys the store reads for this type and index. A state of 0
    // counts as no record, and then the other two are ignored as well.
    void StoreItem(Item::Type type, int32_t index, int32_t state, int32_t missions = 0, int32_t video = 0) {
        const std::string key = "store.element." + std::to_string(static_cast<int32_t>(type)) + "." +
                                std::to_string(index) + ".";
        Kiv::Storage::SetInt(key + "state", state);
        Kiv::Storage::SetInt(key + "missions", missions);
        Kiv::Storage::SetInt(key + "video", video);
    }

    int32_t SelectedCount(Item::Type type) const {
        int32_t count = 0;
        // Walks the lists of balls and plates alike and filters by type; each comparison adds 0 or
        // 1 to the count.
        for (const auto& group : store->GetTypes())
            for (auto* category : group)
                for (const Item& item : *category) count += item.type == type && item.state == Item::State::SELECTED;
        return count;
    }

    // Declared before custom, so that the folder outlives the resources reading from it.
    TestFolder folder;
    std::unique_ptr<Engine::Resources> custom;
};

}  // namespace

TEST_F(ControllerStoreTest, FirstStartSelectsBall1005Once) {
    Start();
    EXPECT_EQ(store->GetCurrentIndex(BALL), 1005);
    EXPECT_EQ(StoredItemState(BALL, 1005), static_cast<int32_t>(Item::State::SELECTED));
    EXPECT_EQ(Stored("qk.game.version"), 1);
    EXPECT_TRUE(controller->isChr);
    EXPECT_TRUE(counter->isFirst);
    EXPECT_EQ(storeScreen->contents, 1);

    // Sets up a later launch: another ball is selected and both flags are cleared. If the second
    // controller took this for a first start, it would go back to 1005 and set the flags again.
    ItemAt(BALL, 1001).ChangeState(controller, Item::State::SELECTED, false);
    controller->isChr = false;
    counter->isFirst = false;
    auto* again = Add<Kiv::Application::ControllerStore>("controllers.store.again");
    scene.InitializePending();
    EXPECT_EQ(again->GetCurrentIndex(BALL), 1001);
    EXPECT_FALSE(controller->isChr);
    EXPECT_FALSE(counter->isFirst);
    // The store screen is filled at each start, first or not.
    EXPECT_EQ(storeScreen->contents, 2);
}

TEST_F(ControllerStoreTest, StartsWithoutAStoreScreen) {
    // Cleared before Start, which otherwise fills the store screen; the selection must not depend
    // on that screen.
    controller->screens.store = nullptr;
    Start();
    EXPECT_EQ(store->GetCurrentIndex(BALL), 1005);
}

TEST_F(ControllerStoreTest, SelectingABallDeselectsOnlyTheOtherBall) {
    Start();
    const int32_t plate = store->GetCurrentIndex(PLATE);
    ASSERT_NE(plate, 0) << "the shipped catalogue starts with a plate in use";
    // ChangeState on one item also moves the ball selected before back to NORMAL, in memory and in
    // storage, and leaves the plate alone.
    ItemAt(BALL, 3001).ChangeState(controller, Item::State::SELECTED, false);
    EXPECT_EQ(store->GetCurrentIndex(BALL), 3001);
    EXPECT_EQ(ItemAt(BALL, 1005).state, Item::State::NORMAL);
    EXPECT_EQ(StoredItemState(BALL, 1005), static_cast<int32_t>(Item::State::NORMAL));
    EXPECT_EQ(SelectedCount(BALL), 1);
    EXPECT_EQ(store->GetCurrentIndex(PLATE), plate);
}

TEST_F(ControllerStoreTest, StoredStateZeroKeepsTheCatalogueValues) {
    // The same 7 and 9 are stored for both balls: with state 0 they are ignored and the
    // catalogue's zeros stand, with state 1 they are taken over.
    StoreItem(BALL, 3001, 0, 7, 9);
    StoreItem(BALL, 3002, 1, 7, 9);
    StoreItem(BALL, 5003, 0, 8, 0);
    Start();
    const Item& untouched = ItemAt(BALL, 3001);
    EXPECT_EQ(untouched.state, Item::State::LOCKED);
    EXPECT_EQ(untouched.missions, 0);
    EXPECT_EQ(untouched.video, 0);
    const Item& owned = ItemAt(BALL, 3002);
    EXPECT_EQ(owned.state, Item::State::NORMAL);
    EXPECT_EQ(owned.missions, 7);
    EXPECT_EQ(owned.video, 9);
    // The catalogue asks for 3 missions; the stored 8 has no effect because its state is 0.
    EXPECT_EQ(ItemAt(BALL, 5003).missions, 3);
}

TEST_F(ControllerStoreTest, CurrentIndexIsZeroWithNoneSelected) {
    // State 1 is NORMAL, so the plate that is in use in the shipped catalogue becomes merely owned
    // and no plate is selected.
    StoreItem(PLATE, 2002, 1);
    Start();
    EXPECT_EQ(store->GetCurrentIndex(PLATE), 0);
    EXPECT_EQ(store->GetCurrentIndex(Item::Type::NONE), 0);
}

TEST_F(ControllerStoreTest, LevelPlatesComeRoundEvery24Levels) {
    struct Case {
        int32_t level, plate;
    } cases[] = {{1, 2002}, {23, 2024}, {24, 2001}, {25, 2002}, {47, 2024}, {48, 2001}};
    Start();
    for (const Case& c : cases) {
        store->UsePlantByLv(c.level);
        EXPECT_EQ(store->GetCurrentIndex(PLATE), c.plate) << "level " << c.level;
        // Each call also has to deselect the plate of the level before, or the count would grow.
        EXPECT_EQ(SelectedCount(PLATE), 1);
        EXPECT_EQ(StoredItemState(PLATE, c.plate), static_cast<int32_t>(Item::State::SELECTED));
    }
    EXPECT_EQ(store->GetCurrentIndex(BALL), 1005);
}

TEST_F(ControllerStoreTest, RandomDrawsSkipTheRandomItemAndWhatIsNotOffered) {
    Tests::CatalogueJson catalogue;
    // One ball for each rule: 3001 is locked without an action and so offered, 3002 is owned, and
    // 1001 and 6001 are locked but carry an action, which keeps them out of both draws.
    catalogue.Add("balls.flag", catalogue.Make(BALL, 3001, Item::Category::FLAG, Item::State::LOCKED))
        .Add("balls.flag", catalogue.Make(BALL, 3002, Item::Category::FLAG, Item::State::NORMAL))
        .Add("balls.currency", catalogue.Make(BALL, 1001, Item::Category::CURRENCY, Item::State::LOCKED,
                                              Item::Action::FACEBOOK))
        .Add("balls.currency", catalogue.Make(BALL, 6001, Item::Category::SOCIAL, Item::State::LOCKED,
                                              Item::Action::INSTAGRAM));
    UseCatalogue(catalogue);
    Start();

    std::set<int32_t> owned, offered;
    // There are 24 offered balls, so 3000 draws make it practically certain that each turns up if
    // they are equally likely.
    for (int i = 0; i < 3000; ++i) {
        owned.insert(store->GetRandomIndex(BALL, true));
        offered.insert(store->GetRandomIndex(BALL, false));
    }
    // Drawing by type counts the selected ball 1005 as owned and leaves out the random item 2001,
    // although that is NORMAL too.
    EXPECT_EQ(owned, (std::set<int32_t>{1005, 3002}));
    std::set<int32_t> expected = {3001};
    for (int32_t index = 2002; index <= 2024; ++index) expected.insert(index);
    EXPECT_EQ(offered, expected) << "locked CURRENCY and FLAG items with no action, each of them";

    // The random plate with no other plate owned: nothing to draw.
    EXPECT_EQ(store->GetRandomIndex(PLATE, true), 0);
}

// Drawing by category follows other rules than drawing by type: balls and plates are mixed, the
// random items can come up, selected items are left out, and 0 is a possible result.
TEST_F(ControllerStoreTest, RandomDrawByCategoryMayDrawNoItem) {
    Start();
    std::set<int32_t> owned;
    for (int i = 0; i < 500; ++i) owned.insert(store->GetRandomIndex(Item::Category::CURRENCY, true));
    // Ball and plate 2001 are the NORMAL ones; the selected ball 1005 and plate 2002 are not drawn.
    EXPECT_EQ(owned, (std::set<int32_t>{0, 2001}));
    for (int i = 0; i < 200; ++i) {
        const int32_t index = store->GetRandomIndex(Item::Category::MISSION, false);
        EXPECT_GE(index, 5001);
        EXPECT_LE(index, 5012);
    }
}

TEST_F(ControllerStoreTest, EveryOfferOwnedDrawsNothing) {
    Start();
    for (const auto& group : store->GetTypes())
        for (auto* category : group)
            for (Item& item : *category)
                if (item.type == BALL && item.state == Item::State::LOCKED &&
                    (item.category == Item::Category::CURRENCY || item.category == Item::Category::FLAG))
                    item.ChangeState(controller, Item::State::NORMAL, false);
    EXPECT_EQ(store->GetRandomIndex(BALL, false), 0);
    EXPECT_NE(store->GetRandomIndex(PLATE, false), 0);
}

TEST_F(ControllerStoreTest, BuyableCountCountsSkippedMissionsTheStoreTileDoesNot) {
    Tests::CatalogueJson catalogue;
    // The goals of 1, 3 and 4 surround the progress stored below, which is three missions with the
    // skipped one and two without it. Balls 5001 and 5002 are therefore buyable, and the four with
    // a goal of 4 are not.
    catalogue.Find(BALL, 5001).missions = 1;
    catalogue.Find(BALL, 5002).missions = 3;
    for (int32_t index : {5004, 5008, 5011, 5012}) catalogue.Find(BALL, index).missions = 4;
    // Three items to tell the rules apart: 1001 is counted once 300 gems are there, 1002 is left
    // out for its action although it is cheap, and 3001 is left out because FLAG items are not
    // counted.
    catalogue.Add("balls.currency", catalogue.Make(BALL, 1001, Item::Category::CURRENCY, Item::State::LOCKED,
                                                   Item::Action::NONE, 300))
        .Add("balls.currency", catalogue.Make(BALL, 1002, Item::Category::CURRENCY, Item::State::LOCKED,
                                              Item::Action::TWITTER, 10))
        .Add("balls.flag", catalogue.Make(BALL, 3001, Item::Category::FLAG, Item::State::LOCKED,
                                          Item::Action::NONE, 50));
    UseCatalogue(catalogue);
    // Two missions completed and one skipped: mission 4 is the current one.
    Kiv::Storage::SetInt("missions.index", 3);
    Kiv::Storage::SetInt("missions.skipped", 1);
    Start();
    ASSERT_EQ(missions->GetCurrentMissionIndex(), 4);
    EXPECT_LT(missions->GetCompleteMissions(), ItemAt(BALL, 5002).missions) << "the tile still asks for one more";

    // With currency set, an item counts when the gems at least equal its price, so 100 gems buy
    // the 23 balls priced 100 and 99 buy none. The two mission balls cost no gems and count in
    // both cases. Type NONE adds balls and plates together.
    struct Case {
        Item::Type type;
        bool currency;
        int32_t gems, count;
    } cases[] = {
        {BALL, false, 0, 23 + 1 + 2},
        {BALL, true, 100, 23 + 2},
        {BALL, true, 99, 2},
        {PLATE, false, 0, 23},
        {Item::Type::NONE, false, 0, 26 + 23},
        {Item::Type::NONE, true, 300, 24 + 2 + 23},
    };
    for (const Case& c : cases) {
        counter->values.currency = c.gems;
        EXPECT_EQ(store->GetCurrencyItemsCount(c.type, c.currency), c.count)
            << "type " << static_cast<int32_t>(c.type) << ", currency " << c.currency << ", gems " << c.gems;
    }
}

TEST_F(ControllerStoreTest, ItemCountsByTypeCategoryAndOwnership) {
    UseCatalogue(Tests::CatalogueJson());
    Start();
    // 25 currency balls, 6 video balls, 6 mission balls and 24 plates.
    EXPECT_EQ(store->GetItemsCount(), 25 + 6 + 6 + 24);
    EXPECT_EQ(store->GetItemsCount(BALL, Item::Category::VIDEO), 6);
    EXPECT_EQ(store->GetItemsCount(BALL, Item::Category::VIDEO, true), 0);
    EXPECT_EQ(store->GetItemsCount(BALL, Item::Category::VIDEO, false), 6);
    // Owned means NORMAL or SELECTED: 2001, 2002 and the just deselected 1005 make 3, which leaves
    // 22 of the 25 locked.
    ItemAt(BALL, 2002).ChangeState(controller, Item::State::SELECTED, false);
    EXPECT_EQ(store->GetItemsCount(BALL, Item::Category::CURRENCY, true), 3);
    EXPECT_EQ(store->GetItemsCount(BALL, Item::Category::CURRENCY, false), 22);
    EXPECT_EQ(store->GetItemsCount(PLATE, Item::Category::CURRENCY), 24);
    EXPECT_EQ(store->GetItemsCount(PLATE, Item::Category::VIDEO), 0);
}

TEST_F(ControllerStoreTest, EarlyLevelRewardGrantsTheBallThenContinuesTheGameEnd) {
    Start();
    ASSERT_TRUE(store->UnLock(BALL, 2002));
    EXPECT_TRUE(unlockIndex->IsShown());
    EXPECT_EQ(unlockIndex->index, 2002);
    EXPECT_EQ(store->GetCurrentIndex(BALL), 2002) << "granted as the popup opens";
    EXPECT_EQ(StoredItemState(BALL, 2002), static_cast<int32_t>(Item::State::SELECTED));
    // The game end is held back while the popup is open; FINISH is requested once it has been
    // closed and hidden.
    EXPECT_TRUE(controller->changes.empty());
    unlockIndex->OnClose();
    Frames(40);  // the hide animation plays
    EXPECT_FALSE(unlockIndex->IsShown());
    EXPECT_EQ(controller->changes, (std::vector<State>{State::FINISH}));

    // With the mission complete, closing shows its reward instead.
    CurrentMission().state = Mission::State::COMPLETE;
    ASSERT_TRUE(store->UnLock(BALL, 2003));
    unlockIndex->OnClose();
    Frames(40);  // the hide animation plays
    EXPECT_TRUE(missionReward->IsShown());
    // Still the one FINISH from the first popup: the mission reward took its place this time.
    EXPECT_EQ(controller->changes.size(), 1u);
}

TEST_F(ControllerStoreTest, LaterLevelRewardOffersTheBallAndGrantsNothing) {
    Start();
    // Unlike UnLock, this call only opens an offer. Closing it without buying leaves the ball
    // locked, and the game still goes on to FINISH.
    ASSERT_TRUE(store->ShowNewBallUnlock(2010));
    EXPECT_TRUE(unlockNewBall->IsShown());
    EXPECT_TRUE(unlockNewBall->checkCoin);
    EXPECT_EQ(unlockNewBall->index, 2010);
    EXPECT_EQ(unlockNewBall->type, BALL);
    EXPECT_EQ(ItemAt(BALL, 2010).state, Item::State::LOCKED);
    unlockNewBall->OnClose();
    Frames(40);  // the hide animation plays
    EXPECT_EQ(ItemAt(BALL, 2010).state, Item::State::LOCKED);
    EXPECT_EQ(controller->changes, (std::vector<State>{State::FINISH}));
}

TEST_F(ControllerStoreTest, LevelRewardsOfOwnedOrUnknownBallsShowNothing) {
    Start();
    // Ball 2005 is owned but not selected and 1005 is selected, so both kinds of ownership are
    // tried, along with an index the catalogue does not have. A false result means that no popup
    // was opened.
    ItemAt(BALL, 2005).ChangeState(controller, Item::State::NORMAL, false);
    EXPECT_FALSE(store->UnLock(BALL, 1005));
    EXPECT_FALSE(store->UnLock(BALL, 9999));
    EXPECT_FALSE(store->ShowNewBallUnlock(2005));
    EXPECT_FALSE(store->ShowNewBallUnlock(9999));
    EXPECT_FALSE(unlockIndex->IsShown());
    EXPECT_FALSE(unlockNewBall->IsShown());
    EXPECT_EQ(store->GetCurrentIndex(BALL), 1005);
}

TEST_F(ControllerStoreTest, ShippedCatalogueRisesInPrice) {
    Start();
    // Starting from 0 makes the first price positive, and the strict comparison rules out two
    // equal prices in a row.
    int32_t previous = 0;
    for (int32_t index = 2002; index <= 2024; ++index) {
        const Item& ball = ItemAt(BALL, index);
        EXPECT_EQ(ball.state, Item::State::LOCKED) << index;
        EXPECT_GT(ball.price, previous) << index;
        previous = ball.price;
    }
    previous = 0;
    // Walks the list in catalogue order, so the mission goals must rise in the order in which the
    // items are written.
    for (const Item& item : store->structure->balls.mission) {
        EXPECT_EQ(item.category, Item::Category::MISSION);
        EXPECT_GT(item.missions, previous) << item.index;
        previous = item.missions;
    }
    // A locked item outside the mission lists needs a price above zero, in whichever list it
    // stands.
    for (const auto& group : store->GetTypes())
        for (auto* category : group)
            for (const Item& item : *category)
                if (item.state == Item::State::LOCKED && item.category != Item::Category::MISSION) {
                    EXPECT_GT(item.price, 0) << item.index;
                }
}

TEST_F(ControllerStoreTest, CatalogueWithoutARequiredSkinStops) {
    struct Case {
        // A plain function pointer is enough here, because the lambdas in the table capture
        // nothing.
        void (*change)(Tests::CatalogueJson&);
        const char* message;
    } cases[] = {
        {[](Tests::CatalogueJson& c) { c.Remove(BALL, 1005); }, "no ball 1005"},
        {[](Tests::CatalogueJson& c) { c.Remove(BALL, 2013); }, "no ball 2013"},
        {[](Tests::CatalogueJson& c) { c.Remove(PLATE, 2024); }, "no plate 2024"},
        {[](Tests::CatalogueJson& c) { c.Remove(BALL, 5011); }, "no ball 5011"},
        {[](Tests::CatalogueJson& c) { c.Find(PLATE, 2001).action = Item::Action::NONE; }, "plate 2001 with action"},
        {[](Tests::CatalogueJson& c) { c.Remove(BALL, 2001); }, "ball 2001 with action"},
        {[](Tests::CatalogueJson& c) {
             c.Add("balls.flag", c.Make(PLATE, 3001, Item::Category::FLAG, Item::State::LOCKED));
         },
         "item 3001 is listed under balls"},
        {[](Tests::CatalogueJson& c) { c.Add("balls.flag", c.Find(BALL, 2010)); }, "ball 2010 twice"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so that exactly one change separates it from the accepted
        // default.
        Tests::CatalogueJson catalogue;
        c.change(catalogue);
        UseCatalogue(catalogue);
        // EXPECT_DEATH runs Start in a child process, so the fixture here stays unstarted and can
        // serve the next case. The text is matched as a regular expression, which is why the dot
        // in the resource name is escaped.
        EXPECT_DEATH(Start(), std::string("catalogue 'Json/structure\\.store'.*") + c.message) << c.message;
    }
}

/*
 * Exercises the three unlock popups against the real catalogue and store controller, with the
 * counter and controller replaced by recording versions. Each popup takes a continuation that must
 * run once: after the hide animation if the popup opened, or straight away if there was nothing to
 * offer. Along the way the tests check which skin is granted, selected, stored and charged for.
 */
#include <gtest/gtest.h>

#include "Kiv/Application/Popups/UnlockIndex.h"
#include "Kiv/Application/Popups/UnlockNewBall.h"
#include "Kiv/Application/Popups/UnlockRandom.h"
#include "Tests/Kiv/Application/ProgressionFixture.h"

namespace {

using Item = Kiv::Application::Misc::Item;
constexpr Item::Type BALL = Item::Type::BALL;
constexpr Item::Type PLATE = Item::Type::PLATE;

class UnlockPopupsTest : public testing::Test, public Tests::ProgressionFixture {
protected:
    // The fixture's base constructor has already wired the popups to the controller, so Start can
    // create the missions and store and run every pending OnStart.
    UnlockPopupsTest() { Start(); }

    // The lock state is left out on purpose: a skin that was just granted is no longer locked but
    // must still pass this check.
    bool Offered(const Item& item) const {
        return item.action == Item::Action::NONE &&
               (item.category == Item::Category::CURRENCY || item.category == Item::Category::FLAG);
    }

    /// Owns every skin of the type that the random unlocks could offer.
    void OwnEveryOffer(Item::Type type) {
        for (const auto& group : store->GetTypes())
            for (auto* category : group)
                for (Item& item : *category)
                    if (item.type == type && item.state == Item::State::LOCKED && Offered(item))
                        item.ChangeState(controller, Item::State::NORMAL, false);
    }

    int actions = 0;
};

}  // namespace

TEST_F(UnlockPopupsTest, UnlockIndexSelectsAtOnceAndContinuesWhenClosed) {
    unlockIndex->Show(2007, PLATE, [this] { ++actions; });
    EXPECT_TRUE(unlockIndex->IsShown());
    EXPECT_EQ(unlockIndex->type, PLATE);
    // Selection and storage are checked before closing, since the grant must not depend on the
    // popup being dismissed.
    EXPECT_EQ(store->GetCurrentIndex(PLATE), 2007);
    EXPECT_EQ(StoredItemState(PLATE, 2007), static_cast<int32_t>(Item::State::SELECTED));
    EXPECT_EQ(actions, 0);
    unlockIndex->OnClose();
    Frames(40);  // the hide animation plays
    EXPECT_FALSE(unlockIndex->IsShown());
    EXPECT_EQ(actions, 1);
}

TEST_F(UnlockPopupsTest, UnlockRandomGrantsALockedOfferAndChargesOnlyWhenPaid) {
    for (bool paid : {true, false}) {
        counter->values.currency = 5000;
        // The baselines are taken again on each pass because saves and commits add up over the
        // loop.
        const int saves = counter->saves;
        // GemCounter's Save only counts and commits nothing, so the paid pass shows 0 commits and
        // 1 save, and the free pass 1 commit and 0 saves.
        const int commits = StoreFixture::store.CommitCount();
        unlockRandom->Show(BALL, [this] { ++actions; }, paid);
        // A paid skin is committed only by the counter's save of its charge: one commit for both.
        EXPECT_EQ(StoreFixture::store.CommitCount() - commits, paid ? 0 : 1);
        ASSERT_TRUE(unlockRandom->IsShown());
        const Item& item = ItemAt(BALL, unlockRandom->index);
        EXPECT_TRUE(Offered(item)) << item.index;
        EXPECT_EQ(item.state, Item::State::SELECTED);
        EXPECT_EQ(store->GetCurrentIndex(BALL), item.index);
        EXPECT_EQ(counter->values.currency, paid ? 5000 - item.price : 5000);
        EXPECT_EQ(counter->saves - saves, paid ? 1 : 0);
        unlockRandom->OnClose();
        Frames(40);  // the hide animation plays
    }
    EXPECT_EQ(actions, 2);
}

TEST_F(UnlockPopupsTest, PeriodicNewBallOfferGrantsNothing) {
    // Set beforehand so the test can see Show clear it.
    unlockNewBall->checkCoin = true;
    unlockNewBall->Show(BALL, [this] { ++actions; });
    ASSERT_TRUE(unlockNewBall->IsShown());
    EXPECT_FALSE(unlockNewBall->checkCoin);
    const Item& item = ItemAt(BALL, unlockNewBall->index);
    EXPECT_TRUE(Offered(item));
    EXPECT_EQ(item.state, Item::State::LOCKED);
    unlockNewBall->OnClose();
    Frames(40);  // the hide animation plays
    // Checked again after closing, so a grant made on the way out would also be caught.
    EXPECT_EQ(item.state, Item::State::LOCKED);
    EXPECT_EQ(store->GetCurrentIndex(BALL), 1005);
    EXPECT_EQ(actions, 1);
}

TEST_F(UnlockPopupsTest, WithNothingLeftToOfferTheFlowGoesOnWithoutAPopup) {
    OwnEveryOffer(BALL);
    counter->values.currency = 5000;
    unlockRandom->Show(BALL, [this] { ++actions; }, true);
    // No frames have run since Show, so the continuation was called from inside it. Though the
    // call was a paid one, no gems are taken and nothing is saved.
    EXPECT_EQ(actions, 1);
    EXPECT_FALSE(unlockRandom->IsShown());
    EXPECT_EQ(counter->values.currency, 5000);
    EXPECT_EQ(counter->saves, 0);

    unlockNewBall->Show(BALL, [this] { ++actions; });
    EXPECT_EQ(actions, 2);
    EXPECT_FALSE(unlockNewBall->IsShown());
    EXPECT_EQ(store->GetCurrentIndex(BALL), 1005);

    // Plates still have offers.
    unlockRandom->Show(PLATE, [this] { ++actions; }, false);
    EXPECT_TRUE(unlockRandom->IsShown());
    // The count stays at 2 because this popup did open and its continuation waits for it to close.
    EXPECT_EQ(actions, 2);
}

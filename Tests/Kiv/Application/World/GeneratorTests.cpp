/*
 * Checks the track generator one step at a time and then the part that decides when to build.
 * Track starts a world with a nearly endless level; Reset picks a style, and each Take runs one
 * step and collects the pieces that carry its index. This works because pieces are recycled only
 * in GAME, so everything placed stays in the pools. The layout is random, so many tests run
 * hundreds of steps, derive each expected value from the step itself, and count how often the case
 * came up so that a loop cannot pass without meeting it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

#include "Kiv/Node_Position.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Storage.h"
#include "Tests/Kiv/Application/World/WorldFixture.h"

using Kiv::Application::GameType;
using Kiv::Application::State;
using Kiv::Application::Entities::FinishPlate;
using Kiv::Application::Entities::JumpDisk;
using PlateEntity = Kiv::Application::Entities::Plate;

namespace {

// What one generator step placed, read back from the pools.
struct Step {
    int32_t index = 0;
    // The generator's position on either side of the step; `after` is where the next chain begins,
    // and the difference gives the step's fall and advance.
    Engine::Vec3 before{0.0f}, after{0.0f};
    // The tests rely on this being the order of placing: the first entry is the plate that begins
    // the first chain.
    std::vector<PlateEntity*> plates;
    std::vector<FinishPlate*> finishes;
    std::vector<JumpDisk*> disks;
};

// Plays the part of the game loop for the generator, so a test decides how many steps are made and
// what the counter holds before each.
struct Track : Tests::WorldFixture {
    Track() {
        StartWorld();
        Unbounded();
        // An endless level unless a test sets one.
        counter->values.levelDistance = 90000000.0f;
    }

    // The style goes into the counter first, because the generator's reset takes the slope and
    // winter flags and the decorations from it.
    void Reset(int32_t style = 1) {
        counter->style = style;
        generator->Reset();
    }

    // Keeps every piece ever placed: nothing is recycled outside GAME.
    Step Take() {
        Step step;
        step.before = plates->position;
        plates->Create();
        // Read after Create, which advances it; the pieces just placed carry the same number.
        step.index = plates->index;
        step.after = plates->position;
        // The pool still holds the plates of all earlier steps, and the index is what singles out
        // the new ones.
        for (auto* plate : Live<PlateEntity>(elements->plate))
            if (plate->GetIndex() == step.index) step.plates.push_back(plate);
        for (auto* plate : Live<FinishPlate>(elements->finishPlate))
            if (plate->GetIndex() == step.index) step.finishes.push_back(plate);
        for (auto* disk : Live<JumpDisk>(elements->jumpDisk))
            if (disk->GetIndex() == step.index) step.disks.push_back(disk);
        return step;
    }

    std::vector<Step> Take(int count) {
        std::vector<Step> steps;
        for (int i = 0; i < count; ++i) steps.push_back(Take());
        return steps;
    }
};

// The ramp belongs to the plate and is switched on or off, so the pointer says nothing and the
// create flag decides.
bool HasRamp(const PlateEntity* plate) { return plate->trampoline->states.create; }
bool HasPad(const PlateEntity* plate) { return plate->boost->states.create; }

}  // namespace

TEST(PlateGenerator, ResetStartsTheTrackAndItsStyle) {
    struct Case {
        int32_t style;
        bool slope, chr;
    } cases[] = {{1, false, false}, {3, false, false}, {4, true, false}, {6, true, false}, {7, false, true}};
    for (const Case& c : cases) {
        Track t;
        // Set before the reset, so that its survival can be seen afterwards.
        t.plates->drop = 4;
        t.Reset(c.style);
        EXPECT_EQ(t.plates->position, Engine::Vec3(0.0f, -40.0f, 10.0f)) << c.style;
        EXPECT_EQ(t.plates->index, 0);
        EXPECT_EQ(t.plates->drop, 4) << "the drop cool-down outlives a reset";
        EXPECT_EQ(t.plates->decorationsIndex, c.style);
        EXPECT_EQ(t.controller->isSlopeMode, c.slope) << c.style;
        EXPECT_EQ(t.controller->isChr, c.chr) << c.style;
        EXPECT_EQ(t.environment->snowPlays, c.chr ? 1 : 0) << c.style;
        EXPECT_EQ(t.environment->snowStops, c.chr ? 0 : 1) << c.style;
        // Nine rows on each side stand behind and below the start, from the style's pool only.
        const auto standing = t.Live<Kiv::Application::Entities::Decoration>(t.elements->Decoration(c.style));
        // Nine rows on two sides with at least one decoration each give 18; the upper count
        // depends on the settings.
        EXPECT_GE(standing.size(), 18u);
        for (auto* d : standing) {
            const Engine::Vec3 p = Kiv::Node_Position::GetPosition(d);
            // The track starts at y -40, so the decorations stand 10 below it, and their z is
            // behind its start at 10.
            EXPECT_EQ(p.y, -50.0f);
            EXPECT_LE(p.z, -6.0f);
            EXPECT_GE(p.z, -230.0f);
            // The distance from the middle is never less than space1, which keeps the track itself
            // free on both sides.
            EXPECT_GE(std::abs(p.x), static_cast<float>(t.plates->settings.decoration.space1));
        }
        for (int32_t other = 1; other <= 7; ++other)
            if (other != c.style) {
                EXPECT_EQ(t.elements->Decoration(other)->Count(), 0) << other;
            }
    }
}

// Levels 4 and 5 are the two sides of the limit, and ENDLESS allows the new pieces even at level
// 1.
TEST(PlateGenerator, NewPiecesAllowedFromLevelFiveOrInEndless) {
    struct Case {
        int32_t level;
        GameType type;
        bool newPlant;
    } cases[] = {{1, GameType::NORMAL, false}, {4, GameType::NORMAL, false}, {5, GameType::NORMAL, true},
                 {1, GameType::ENDLESS, true}};
    for (const Case& c : cases) {
        Track t;
        t.counter->values.level = c.level;
        t.counter->gameType = c.type;
        t.Reset();
        EXPECT_EQ(t.plates->isNewPlant, c.newPlant) << c.level;
        EXPECT_EQ(t.plates->lv, c.level);
    }
}

TEST(PlateGenerator, FirstStepIsThreePlatesEndingInARampAndAPad) {
    // Several seeds are tried because what is fixed for the first step has to hold whatever the
    // random draws are.
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Track t;
        // Seeded right before the reset, so the draws of the reset and of the first step follow
        // from this seed.
        Engine::Random::Shared().Seed(seed);
        t.Reset();
        const Step s = t.Take();
        ASSERT_EQ(s.plates.size(), 3u) << seed;
        EXPECT_EQ(t.elements->plate->Count(), 3);
        PlateEntity* first = s.plates[0];
        EXPECT_TRUE(first->collider1->enabled && first->collider2->enabled);
        EXPECT_FLOAT_EQ(first->collider1->size.z, 46.89f);
        EXPECT_FLOAT_EQ(first->collider2->center.z, 23.445f);
        EXPECT_FLOAT_EQ(first->collider1->center.y, -0.8f);
        // The first step with three plates gives 1 x 0.2 + 55 = 55.2.
        EXPECT_NEAR(first->GetSpeed(), 55.2, 1e-5);
        for (PlateEntity* plate : s.plates) {
            EXPECT_FLOAT_EQ(Kiv::Node_Scale::GetScaleX(plate), 1.0f) << "width 6";
            EXPECT_EQ(Kiv::Node_Position::GetPositionX(plate), 0.0f);
        }
        // The first plate's colliders cover all three, 46.89 long, so the later ones must keep
        // theirs off.
        for (PlateEntity* later : {s.plates[1], s.plates[2]})
            EXPECT_FALSE(later->collider1->enabled || later->collider2->enabled);
        EXPECT_FALSE(HasRamp(s.plates[0]) || HasRamp(s.plates[1]));
        ASSERT_TRUE(HasRamp(s.plates[2])) << seed;
        // Almost a full plate length of 15.63 along the last plate, so the ramp stands at the very
        // end of the chain.
        EXPECT_EQ(Kiv::Node_Position::GetPosition(s.plates[2]->trampoline), Engine::Vec3(0.0f, 0.0f, 15.62f));
        EXPECT_FLOAT_EQ(Kiv::Node_Scale::GetScaleX(s.plates[2]->trampoline->element), 2.0f / 6.0f);
        EXPECT_TRUE(HasPad(s.plates[2])) << seed;
        // The next chain moves aside by offsetFactor x 6, offsetFactor in [0.5, 1].
        EXPECT_GE(std::abs(s.after.x), 3.0f) << seed;
        EXPECT_LE(std::abs(s.after.x), 6.0f) << seed;
        // Three plate steps of (10, 12), then the chain gap.
        const Engine::Vec3& space = t.plates->settings.plate.space;
        EXPECT_FLOAT_EQ(s.after.y, -40.0f - 30.0f - space.y);
        EXPECT_FLOAT_EQ(s.after.z, 10.0f + 36.0f + space.z);
    }
}

// The speed is the step number, capped at 100, times a factor, plus a base for the chain's length.
// Two plates at step 9 give 9 x 0.3 + 45 = 47.7, and three at step 50 give 50 x 0.2 + 55 = 65.
TEST(PlateGenerator, ChainSpeedByLengthAndStep) {
    Track t;
    t.Reset();
    const auto steps = t.Take(200);
    std::map<int, int> seen;
    for (const Step& s : steps) {
        // A step that placed a jump disk has no plates, so there is no chain to measure.
        if (s.plates.empty()) continue;
        const int32_t chains = static_cast<int32_t>(s.plates.size());
        // Every chain of one step has the same length; its first plate carries the speed.
        std::vector<PlateEntity*> firsts;
        // Only the plate that begins a chain has its colliders on, so these mark where the step's
        // chains start.
        for (PlateEntity* p : s.plates)
            if (p->collider1->enabled) firsts.push_back(p);
        ASSERT_FALSE(firsts.empty());
        // Six plates with two firsts are two chains of three. The division is exact only because
        // the chains of one step are equally long.
        const int32_t segments = chains / static_cast<int32_t>(firsts.size());
        const double k = segments <= 2 ? 0.3 : 0.2;
        const double c[] = {35.0, 45.0, 55.0, 60.0};
        for (PlateEntity* p : firsts) {
            EXPECT_FLOAT_EQ(p->collider1->size.z, static_cast<float>(segments) * 15.63f);
            EXPECT_NEAR(p->GetSpeed(), std::min(s.index, 100) * k + c[segments - 1], 1e-4) << s.index;
        }
        ++seen[segments];
        // The first step may have three plates and steps 2 to 9 at most two, while from step 10 on
        // a chain has three or four.
        if (s.index <= 9) {
            EXPECT_LE(segments, s.index == 1 ? 3 : 2) << s.index;
        } else {
            EXPECT_GE(segments, 3) << s.index;
        }
    }
    EXPECT_GT(seen[4], 0);
    EXPECT_GT(seen[3], 0);
}

TEST(PlateGenerator, StepOneHundredFiftyWithFourPlatesGoesAtEighty) {
    Track t;
    t.Reset();
    // The next step then counts as 150, where the cap on the step number holds: 100 x 0.2 + 60 =
    // 80.
    t.plates->index = 149;
    for (int tries = 0; tries < 200; ++tries) {
        const Step s = t.Take();
        // At this stage a chain has at least three plates, so four plates are one chain of four
        // and not two of two.
        if (s.plates.size() == 4 && s.index >= 100) {
            EXPECT_NEAR(s.plates[0]->GetSpeed(), 80.0, 1e-4);
            return;
        }
    }
    FAIL() << "no four-plate chain after step 100";
}

// Styles 4 to 6 are the slopes and must have no disk in 150 steps; the other styles must have at
// least one, so the checks on a disk step are sure to run there.
TEST(PlateGenerator, JumpDisksOnlyFromStepTenAndNeverOnSlopes) {
    for (int32_t style : {1, 2, 3, 4, 5, 6, 7}) {
        Track t;
        t.Reset(style);
        int disks = 0;
        for (const Step& s : t.Take(150)) {
            if (s.disks.empty()) continue;
            ++disks;
            EXPECT_GE(s.index, 10) << style;
            EXPECT_TRUE(s.plates.empty()) << "a disk replaces the plate step";
            EXPECT_EQ(s.disks.size(), 1u);
        }
        if (style >= 4 && style <= 6)
            EXPECT_EQ(disks, 0) << style;
        else
            EXPECT_GT(disks, 0) << style;
    }
}

TEST(PlateGenerator, RowChainsCarryLinesOfPickupsAndNoRampOrPad) {
    Track t;
    t.Reset();
    int rows = 0;
    for (const Step& s : t.Take(400)) {
        // Nothing marks a row as such, so it is told by its shape: four plates with four pickups
        // on the second.
        if (s.plates.size() != 4 || Track::Pickups(s.plates[1]).size() != 4) continue;
        ++rows;
        EXPECT_EQ(Track::Pickups(s.plates[0]).size(), 0u);
        EXPECT_EQ(Track::Pickups(s.plates[2]).size(), 4u);
        EXPECT_EQ(Track::Pickups(s.plates[3]).size(), 2u);
        for (PlateEntity* plate : {s.plates[1], s.plates[2], s.plates[3]}) {
            const auto line = Track::Pickups(plate);
            const float x = Kiv::Node_Position::GetPositionX(line[0]);
            EXPECT_LE(std::abs(x), 0.2f);
            for (std::size_t i = 0; i < line.size(); ++i) {
                // The pickups of a line share the x of the first one and stand 4 apart, at z 0, 4,
                // 8 and 12 for a full line.
                EXPECT_EQ(Kiv::Node_Position::GetPosition(line[i]), Engine::Vec3(x, 0.5f, 4.0f * i));
                EXPECT_EQ(Kiv::Node_Scale::GetScaleY(line[i]), 2.0f) << "a gem's scale undoes the plate's";
            }
        }
        for (PlateEntity* plate : s.plates) EXPECT_FALSE(HasRamp(plate) || HasPad(plate)) << s.index;
    }
    EXPECT_GT(rows, 0);
}

TEST(PlateGenerator, WinterTrackPlacesGiftsInsteadOfGems) {
    Track t;
    // Style 7 is the one that turns on isChr; its pickups have to come from the gift pool, so the
    // coin pool stays at 0 over all steps.
    t.Reset(7);
    t.Take(300);
    EXPECT_GT(t.elements->chrGift->Count(), 0);
    EXPECT_EQ(t.elements->coin->Count(), 0);
    for (auto* gift : t.Live<Kiv::Application::Entities::Coin>(t.elements->chrGift))
        EXPECT_EQ(Kiv::Node_Scale::GetScaleZ(gift), 3.0f);
}

TEST(PlateGenerator, DropsFallFarSkipRampsAndCoolDown) {
    Track t;
    t.Reset();
    const Engine::Vec3& space = t.plates->settings.plate.space;
    // A last drop far in the past lets the first real drop pass the check on the distance between
    // two drops.
    int lastDrop = -100, drops = 0;
    for (const Step& s : t.Take(600)) {
        // Without a drop a step falls 10 per plate and the gap per chain, or at most 12 for a disk.
        float normal = space.y + 12.0f;
        if (!s.plates.empty()) {
            float chains = 0.0f;
            for (PlateEntity* p : s.plates) chains += p->collider1->enabled ? 1.0f : 0.0f;
            // The fall expected without a drop: one chain of three plates gives 30 plus the gap. A
            // step without plates keeps the largest fall of a disk, 12.
            normal = static_cast<float>(s.plates.size()) * 10.0f + chains * space.y;
        }
        const float fall = s.before.y - s.after.y;
        if (fall <= normal + 1.0f) continue;
        ++drops;
        // A disk may fall less than the 12 assumed above, so a drop of 100 can show up to 12 less
        // here.
        EXPECT_GE(fall - normal, 100.0f - 12.0f) << s.index;
        EXPECT_LE(fall - normal, 300.0f + 1.0f) << s.index;
        EXPECT_GE(s.index, 12) << "the first drop can come at step 12";
        EXPECT_GE(s.index - lastDrop, 12) << "the next drop comes no earlier than the 12th step after";
        lastDrop = s.index;
        // A dropped chain has no ramp, no pad and no single pickup (a row keeps its lines).
        for (PlateEntity* plate : s.plates) {
            EXPECT_FALSE(HasRamp(plate) || HasPad(plate)) << s.index;
            // A row keeps its lines of pickups even when it drops, so it is left out by the same
            // shape test as in the row test.
            if (s.plates.size() != 4 || Track::Pickups(s.plates[1]).size() != 4) {
                EXPECT_TRUE(Track::Pickups(plate).empty()) << s.index;
            }
        }
    }
    EXPECT_GT(drops, 2);
}

TEST(PlateGenerator, FinishPlatesFromTheLevelDistanceOn) {
    // The revive position counts towards the level distance. With 0 the finish begins once a step
    // starts at z 750 or later, and with 380 already at 370.
    for (float revive : {0.0f, 380.0f}) {
        Track t;
        t.counter->values.level = 1;
        t.counter->values.levelDistance = 800.0f;
        t.counter->values.charactorRevivePostionZ = revive;
        t.Reset();
        bool ended = false;
        for (const Step& s : t.Take(80)) {
            const bool reaches = s.before.z + 50.0f + revive >= 800.0f;
            if (reaches || ended) {
                // Once the first finish plate has come, every later step must place finish plates
                // too, so this is never set back.
                ended = true;
                EXPECT_TRUE(s.plates.empty() && s.disks.empty()) << s.index;
                ASSERT_FALSE(s.finishes.empty()) << s.index;
                for (FinishPlate* f : s.finishes) {
                    EXPECT_EQ(f->GetSpeed(), 5.0);
                    EXPECT_EQ(Kiv::Node_Scale::GetScaleX(f), 10.0f);
                }
            } else {
                EXPECT_TRUE(s.finishes.empty()) << s.index;
            }
        }
        EXPECT_TRUE(ended);
        EXPECT_TRUE(t.plates->finish);
    }
}

TEST(PlateGenerator, DecorationsBesideEverySecondPlate) {
    Track t;
    // Equal limits take the chance out of the count: each row has exactly 2 on a side, so 9 rows
    // on 2 sides make 36.
    t.plates->settings.decoration.minCount = 2;
    t.plates->settings.decoration.maxCount = 2;
    t.Reset();
    Kiv::Pool* pool = t.elements->Decoration(1);
    const int32_t standing = pool->Count();
    EXPECT_EQ(standing, 9 * 2 * 2);
    t.plates->CreateDesc();
    EXPECT_EQ(pool->Count(), standing) << "the first call of a new generator places none";
    // Every second call places decorations, 2 on each of 2 sides, hence 4 more here and none at
    // the next call.
    t.plates->CreateDesc();
    EXPECT_EQ(pool->Count(), standing + 4);
    t.plates->CreateDesc();
    EXPECT_EQ(pool->Count(), standing + 4);

    // The reset does not remove what already stands, so its 36 come on top. With the setting off
    // only CreateDesc stops placing.
    t.plates->settings.decoration.active = false;
    t.Reset();
    EXPECT_EQ(pool->Count(), standing + 4 + 36) << "the rows behind the start stand regardless";
    t.plates->CreateDesc();
    t.plates->CreateDesc();
    EXPECT_EQ(pool->Count(), standing + 4 + 36);
}

TEST(PlateGenerator, InactivePlatesStillAdvanceAndDecorate) {
    Track t;
    // Only the pieces are left out; the position still moves on and decorations still appear,
    // which the last two checks show.
    t.plates->settings.plate.active = false;
    t.Reset();
    const int32_t standing = t.elements->Decoration(1)->Count();
    const auto steps = t.Take(30);
    EXPECT_EQ(t.elements->plate->Count() + t.elements->jumpDisk->Count() + t.elements->finishPlate->Count(), 0);
    EXPECT_GT(steps.back().after.z, 300.0f);
    EXPECT_GT(t.elements->Decoration(1)->Count(), standing);
}

TEST(PlateGenerator, MovingPiecesOnlyFromStepTwentyOneOnNewPlants) {
    Track t;
    // Endless mode allows the new pieces from the start, so only the step number can hold the
    // moving ones back.
    t.counter->gameType = GameType::ENDLESS;
    t.Reset();
    int moving = 0;
    for (const Step& s : t.Take(60)) {
        for (PlateEntity* p : s.plates) {
            // A moving plate is told by its running tweens; the loop also keeps each plate within
            // the sideways limit of the settings.
            const bool tweening = !p->GetTweens().empty();
            if (s.index <= 20) {
                EXPECT_FALSE(tweening) << s.index;
            }
            moving += tweening ? 1 : 0;
            EXPECT_LE(std::abs(Kiv::Node_Position::GetPositionX(p)), t.plates->settings.plate.space.x);
        }
    }
    EXPECT_GT(moving, 0);
}

TEST(Generator, UpdateBuildsUntilTheLookAheadAndResetsByPreviousState) {
    Track t;
    t.generator->distance = 400.0f;
    t.Reset();
    Kiv::Node_Position::SetPositionZ(t.camera, 100.0);
    t.generator->UpdateMenu();
    // State answers whether more track is needed: with the camera at 100 and a distance of 400,
    // building goes on until the end is at z 500 or beyond.
    EXPECT_FALSE(t.plates->State());
    EXPECT_GE(t.plates->position.z - 100.0f, 400.0f);
    const int32_t steps = t.plates->index;
    t.generator->UpdateGame();
    EXPECT_EQ(t.plates->index, steps) << "nothing more while beyond the distance";
    // The track's positions count from the world root: moving the root back brings its end near.
    Kiv::Node_Position::SetPositionZ(t.root, -t.plates->position.z);
    // The end of the track now lies at 0, which is 100 behind the camera, so more is needed again
    // although no step was taken.
    EXPECT_TRUE(t.plates->State());
    Kiv::Node_Position::SetPositionZ(t.root, 0.0);

    struct Case {
        State previous;
        bool menuResets, gameResets;
    } cases[] = {{State::NONE, true, true},      {State::GAME, true, true},    {State::FINISH, true, true},
                 {State::PROMOTION, true, true}, {State::STORE, false, true},  {State::READY, false, false},
                 {State::REVIVE, true, true},    {State::MENU, false, false}};
    for (const Case& c : cases) {
        // The 5 is only a marker: a reset sets the index to 0, and without one it stays. Coming
        // from STORE the menu keeps the track and the game resets it, while READY and MENU keep it
        // in both.
        t.plates->index = 5;
        t.controller->p = c.previous;
        t.generator->OnMenu();
        EXPECT_EQ(t.plates->index == 0, c.menuResets) << Kiv::Application::StateName(c.previous);
        // Set again, because OnMenu may just have reset the index and OnGame has to be judged on
        // its own.
        t.plates->index = 5;
        t.generator->OnGame();
        EXPECT_EQ(t.plates->index == 0, c.gameResets) << Kiv::Application::StateName(c.previous);
    }
}

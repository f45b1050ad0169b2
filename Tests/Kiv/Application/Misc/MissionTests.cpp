/*
 * Checks how missions are generated, stored and described. Creating a Mission for a number without
 * a record draws one from the shared random generator and stores it at once; creating it again
 * reads the record back. The tests therefore clear the store and seed the generator before each
 * draw, then compare the goals with a table of allowed ranges or with a second generator making
 * the same draws. The description tests overwrite a mission's fields and read the resulting text.
 */
#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>

#include "Engine/Core/Random.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Storage.h"
#include "Tests/Kiv/Application/ProgressionFixture.h"

namespace {

using Mission = Kiv::Application::Misc::Mission;
using Type = Mission::Type;
using Behaviour = Mission::Behaviour;

class MissionTest : public testing::Test, public Tests::ProgressionFixture {
protected:
    MissionTest() { scene.InitializePending(); }

    // Both steps matter: an old record would be loaded instead of drawn, and the seed fixes the
    // draws, so a failure can be repeated.
    void Fresh(uint64_t seed) {
        Kiv::Storage::Clear();
        Engine::Random::Shared().Seed(seed);
    }
};

/// factor × Random(min, max), as written in the goal table.
struct Row {
    // The limits are inclusive and count in units of factor: {2, 40, 1000} allows 2000 to 40000 in
    // steps of 1000, so 2500 fails. An empty row has factor 0 and must not be asked, as Holds
    // would divide by zero.
    int32_t min, max, factor;
    bool Holds(int32_t value) const {
        return value % factor == 0 && value / factor >= min && value / factor <= max;
    }
};
// The early row serves missions 1 to 6, the other two serve later ones. The limited row gives the
// goal per game, before it is multiplied by the number of games.
struct Rows {
    Row early, progressive, limited;
};
// Indexed by type; GAMES has fixed early goal 2 and a late goal of 2..6.
const std::array<Rows, 6> kRows = {{
    {},
    {{2, 2, 1}, {2, 6, 1}, {}},
    {{1, 2, 10}, {1, 10, 10}, {1, 2, 5}},
    {{1, 2, 1000}, {2, 40, 1000}, {2, 4, 1000}},
    {{10, 20, 1}, {20, 200, 1}, {20, 50, 1}},
    {{5, 20, 1}, {10, 100, 1}, {5, 10, 1}},
}};

}  // namespace

TEST_F(MissionTest, GeneratedMissionIsStoredAtOnceUnderEveryKey) {
    Fresh(7);
    const Mission mission(controller, 1);
    const char* fields[] = {".behaviour", ".state", ".type", ".values.complete", ".values.start",
                            ".values.games", ".values.plays", ".values.attempts", ".values.currency"};
    EXPECT_EQ(Stored("missions.1"), 1);
    for (const char* field : fields) EXPECT_NE(Stored(std::string("missions.1") + field), -1) << field;
    EXPECT_EQ(Stored("missions.1.type"), static_cast<int32_t>(mission.type));
    // Mission 1 is an early one, and those are always PROGRESSIVE.
    EXPECT_EQ(Stored("missions.1.behaviour"), static_cast<int32_t>(Behaviour::PROGRESSIVE));
    EXPECT_EQ(Stored("missions.1.state"), static_cast<int32_t>(Mission::State::NORMAL));
    EXPECT_EQ(Stored("missions.1.values.complete"), mission.values.complete);
    EXPECT_EQ(Stored("missions.1.values.currency"), mission.values.currency);

    // Loading the number again reads the record instead of drawing a new mission.
    const Mission again(controller, 1);
    EXPECT_EQ(again.type, mission.type);
    EXPECT_EQ(again.values.complete, mission.values.complete);
    EXPECT_EQ(again.values.currency, mission.values.currency);
}

TEST_F(MissionTest, EarlyRowsUpToSixLateRowsFromSeven) {
    std::set<int32_t> earlyTypes;
    bool lateLimited = false, lateProgressive = false;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // 6 and 7 lie on either side of the change from early to late rows; 1 and 12 are further
        // out.
        for (int32_t index : {1, 6, 7, 12}) {
            // The indexes differ by less than 31, so no two pairs of seed and index share a
            // generator seed.
            Fresh(seed * 31 + static_cast<uint64_t>(index));
            const Mission m(controller, index);
            const auto type = static_cast<size_t>(m.type);
            // The type is used as an index into kRows, whose row 0 is empty, so a wrong value has
            // to stop the test here.
            ASSERT_GE(type, 1u);
            ASSERT_LE(type, 5u);
            EXPECT_EQ(m.state, Mission::State::NORMAL);
            EXPECT_TRUE(m.values.currency % 10 == 0 && m.values.currency >= 20 && m.values.currency <= 50)
                << m.values.currency;
            EXPECT_EQ(m.values.start, 0);
            EXPECT_EQ(m.values.plays, 0);
            EXPECT_EQ(m.values.attempts, 0);
            if (index < 7) {
                earlyTypes.insert(static_cast<int32_t>(type));
                EXPECT_EQ(m.behaviour, Behaviour::PROGRESSIVE) << "mission " << index;
                EXPECT_EQ(m.values.games, 0);
                EXPECT_TRUE(kRows[type].early.Holds(m.values.complete)) << "type " << type << ": " << m.values.complete;
            } else if (m.behaviour == Behaviour::PROGRESSIVE) {
                lateProgressive = true;
                EXPECT_EQ(m.values.games, 0);
                EXPECT_TRUE(kRows[type].progressive.Holds(m.values.complete))
                    << "type " << type << ": " << m.values.complete;
            } else {
                lateLimited = true;
                ASSERT_EQ(m.behaviour, Behaviour::GAMES);
                EXPECT_NE(m.type, Type::GAMES);
                // Also guards the remainder and the division by games below.
                ASSERT_GE(m.values.games, 1);
                ASSERT_LE(m.values.games, 5);
                EXPECT_EQ(m.values.complete % m.values.games, 0);
                // Dividing by the games gives back the goal per game. A SCORE goal of 9000 in 3
                // games is 3000 each, which fits 2 to 4 times 1000.
                EXPECT_TRUE(kRows[type].limited.Holds(m.values.complete / m.values.games))
                    << "type " << type << ": " << m.values.complete << " in " << m.values.games;
            }
        }
    }
    // Guards against a test that passes without covering much: all five types and both late
    // behaviours must have been drawn.
    EXPECT_EQ(earlyTypes.size(), 5u);
    EXPECT_TRUE(lateLimited);
    EXPECT_TRUE(lateProgressive);
}

TEST_F(MissionTest, NeverRepeatsEitherOfTheTwoPreviousTypes) {
    for (uint64_t seed = 1; seed <= 150; ++seed) {
        Fresh(seed);
        // Slot 0 stays unused so that the index equals the mission number.
        std::array<Type, 16> types{};
        for (int32_t index = 1; index <= 15; ++index) {
            // Missions have to be created in rising order, because each one avoids the types of
            // the two before it, which are already stored.
            types[static_cast<size_t>(index)] = Mission(controller, index).type;
            const auto i = static_cast<size_t>(index);
            if (index >= 2) {
                EXPECT_NE(types[i], types[i - 1]) << "seed " << seed << ", mission " << index;
            }
            if (index >= 3) {
                EXPECT_NE(types[i], types[i - 2]) << "seed " << seed << ", mission " << index;
            }
        }
    }
}

TEST_F(MissionTest, LateMissionDrawsTypeRewardCoinGamesThenGoal) {
    // Replays stay exact only while every draw keeps its place in the order.
    for (uint64_t seed = 1; seed <= 100; ++seed) {
        Fresh(seed);
        // Only the types of missions 8 and 9 are needed to rule out SCORE (3) and JUMP (4) for
        // mission 10.
        Kiv::Storage::SetInt("missions.8.type", static_cast<int32_t>(Type::SCORE));
        Kiv::Storage::SetInt("missions.9.type", static_cast<int32_t>(Type::JUMP));
        // A copy, so drawing from it leaves the shared generator alone. It has to be taken after
        // seeding and before the mission is created, so that both start at the same point.
        Engine::Random probe = Engine::Random::Shared();
        const Mission m(controller, 10);

        // A rejected type uses up a draw as well, so the probe has to repeat the rejections too.
        int32_t type = probe.Range(1, 5);
        while (type == 3 || type == 4) type = probe.Range(1, 5);
        ASSERT_EQ(static_cast<int32_t>(m.type), type) << "seed " << seed;
        EXPECT_EQ(m.values.currency, 10 * probe.Range(2, 5));
        const Rows& rows = kRows[static_cast<size_t>(type)];
        if (type == 1) {
            // GAMES takes its goal straight after the reward, with no draw for the behaviour.
            EXPECT_EQ(m.values.complete, probe.Range(2, 6));
        } else if (probe.Range(0, 100) < 50) {
            EXPECT_EQ(m.behaviour, Behaviour::PROGRESSIVE);
            EXPECT_EQ(m.values.complete,
                      rows.progressive.factor * probe.Range(rows.progressive.min, rows.progressive.max));
        } else {
            EXPECT_EQ(m.behaviour, Behaviour::GAMES);
            // The number of games is drawn before the goal. For type 2, 3 games and a goal draw of
            // 2 give 3 x 2 x 5 = 30.
            const int32_t games = probe.Range(1, 5);
            EXPECT_EQ(m.values.games, games);
            EXPECT_EQ(m.values.complete,
                      games * probe.Range(rows.limited.min, rows.limited.max) * rows.limited.factor);
        }
        // Equal next outputs show that both generators have advanced by the same number of draws.
        EXPECT_EQ(probe.NextBits(), Engine::Random::Shared().NextBits()) << "a draw too many or too few";
    }
}

// A limited mission shows the games left only once it is under way: 3 games with 1 played gives "2
// GAMES LEFT", and a single one is written "GAME". Before the first play, after a reset or when
// complete, it shows the full number instead. GAMES missions name only their goal, and a type or
// behaviour without a text gives an empty string.
TEST_F(MissionTest, DescriptionsFillTheGoalAndTheGamesLeft) {
    struct Case {
        Type type;
        Behaviour behaviour;
        int32_t complete, games, plays;
        bool reset;
        Mission::State state;
        const char* text;
    } cases[] = {
        {Type::GAMES, Behaviour::PROGRESSIVE, 3, 0, 0, false, Mission::State::NORMAL, "PLAY 3 GAMES"},
        {Type::GAMES, Behaviour::GAMES, 4, 2, 1, false, Mission::State::NORMAL, "PLAY 4 GAMES"},
        {Type::SCORE, Behaviour::PROGRESSIVE, 2000, 0, 0, false, Mission::State::NORMAL, "GET 2000 POINTS"},
        {Type::JUMP, Behaviour::GAMES, 40, 1, 0, false, Mission::State::NORMAL, "JUMP 40 TIMES IN 1 GAME"},
        {Type::BOOST, Behaviour::GAMES, 30, 3, 1, false, Mission::State::NORMAL, "TAKE BOOST 30 TIMES (2 GAMES LEFT)"},
        {Type::BOOST, Behaviour::GAMES, 30, 3, 2, false, Mission::State::NORMAL, "TAKE BOOST 30 TIMES (1 GAME LEFT)"},
        {Type::BOOST, Behaviour::GAMES, 30, 3, 3, true, Mission::State::NORMAL, "TAKE BOOST 30 TIMES IN 3 GAMES"},
        {Type::CURRENCY, Behaviour::GAMES, 10, 2, 1, false, Mission::State::COMPLETE, "COLLECT 10 GEMS IN 2 GAMES"},
        {Type::CURRENCY, Behaviour::ONCE, 10, 0, 0, false, Mission::State::NORMAL, ""},
        {Type::NONE, Behaviour::PROGRESSIVE, 10, 0, 0, false, Mission::State::NORMAL, ""},
        {static_cast<Type>(9), Behaviour::PROGRESSIVE, 10, 0, 0, false, Mission::State::NORMAL, ""},
    };
    // One mission serves all cases, so each case has to set every field the text depends on.
    Mission m(controller, 1);
    for (const Case& c : cases) {
        m.type = c.type;
        m.behaviour = c.behaviour;
        m.values.complete = c.complete;
        m.values.games = c.games;
        m.values.plays = c.plays;
        m.reset = c.reset;
        m.state = c.state;
        EXPECT_EQ(m.GetDescription(), c.text);
    }
}

TEST_F(MissionTest, DescriptionsUseThePlayersLanguage) {
    // The callback returns the translations as lines of the form English=translated. {0} is the
    // goal, {1} the games left and {2} the plural ending, which the German line simply leaves out.
    services.language = Globals::Language{"de", [](const std::string&) {
        return std::optional<std::string>(
            "GET {0} POINTS ({1} GAME{2} LEFT)=ERZIELE {0} PUNKTE (RUNDEN ÜBRIG: {1})\n");
    }};
    Globals::Install(services);
    Mission m(controller, 1);
    m.type = Type::SCORE;
    m.behaviour = Behaviour::GAMES;
    m.values.complete = 6000;
    m.values.games = 3;
    m.values.plays = 1;
    // 3 games less 1 played leaves 2.
    EXPECT_EQ(m.GetDescription(), "ERZIELE 6000 PUNKTE (RUNDEN ÜBRIG: 2)");
    m.behaviour = Behaviour::PROGRESSIVE;
    // This sentence has no line in the table, so the English text is used.
    EXPECT_EQ(m.GetDescription(), "GET 6000 POINTS");
}

/*
 * Checks that enum values survive being written as names and read back. RoundTrip takes the two
 * conversion functions of an enumeration and walks its values from 0, so it relies on them being
 * numbered without gaps.
 */
#include <gtest/gtest.h>

#include <string>

#include "Kiv/Application/Entities/CharacterEffType.h"
#include "Kiv/Application/GameType.h"
#include "Kiv/Application/Misc/Mission.h"
#include "Kiv/Application/State.h"

namespace {

using namespace Kiv::Application;
using Misc::Mission;

// Every value from 0 to `count` - 1 is written as a name that reads back as itself, and no
// two values share a name.
template <typename E, typename NameOf, typename FromName>
void RoundTrip(int count, NameOf name, FromName from, const char* what) {
    for (int i = 0; i < count; ++i) {
        const E value = static_cast<E>(i);
        const std::string written(name(value));
        // Two values sharing a name would fail here, since the name can read back as only one of
        // them.
        const auto back = from(written);
        // Must be an ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(back.has_value()) << what << " " << i << " as '" << written << "'";
        EXPECT_EQ(*back, value) << what << " '" << written << "'";
    }
    EXPECT_FALSE(from("nonsense").has_value()) << what;
}

}  // namespace

TEST(EnumNames, EveryReportedEnumerationReadsBackFromItsName) {
    // The counts are written by hand, so a value added to an enumeration is covered only once its
    // count is raised.
    RoundTrip<State>(12, StateName, StateFromName, "State");
    RoundTrip<GameType>(2, GameTypeName, GameTypeFromName, "GameType");
    RoundTrip<Entities::EffType>(7, Entities::EffTypeName, Entities::EffTypeFromName, "EffType");
    RoundTrip<Mission::Type>(6, Mission::TypeName, Mission::TypeFromName, "Mission::Type");
    RoundTrip<Mission::Behaviour>(4, Mission::BehaviourName, Mission::BehaviourFromName, "Mission::Behaviour");
    RoundTrip<Mission::State>(3, Mission::StateName, Mission::StateFromName, "Mission::State");
    EXPECT_EQ(StateName(static_cast<State>(40)), "NONE") << "a value outside the table is written as the first";
    EXPECT_EQ(Mission::TypeName(Mission::Type::SCORE), "SCORE");
    EXPECT_EQ(Entities::EffTypeName(Entities::EffType::SHUI), "SHUI");
}

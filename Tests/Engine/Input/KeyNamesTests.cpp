/*
 * Checks that listed keys survive the trip to a name and back, and which names the lookup refuses.
 */
#include <gtest/gtest.h>

#include "Engine/Input/KeyNames.h"

using Engine::Key;

TEST(KeyNames, EveryKeyRoundTripsThroughItsName) {
    for (Key key : {Key::LEFT, Key::RIGHT, Key::UP, Key::DOWN, Key::SPACE, Key::ENTER, Key::ESCAPE, Key::TAB, Key::F11, Key::PAUSE}) {
        const auto back = Engine::KeyFromName(Engine::KeyName(key));
        ASSERT_TRUE(back.has_value()) << Engine::KeyName(key);
        EXPECT_EQ(*back, key);
    }
    EXPECT_EQ(Engine::KeyName(Key::NONE), "none");
    // NONE has a name to show, but that name finds no key.
    EXPECT_FALSE(Engine::KeyFromName("none").has_value());
    EXPECT_FALSE(Engine::KeyFromName("Escape").has_value());
}

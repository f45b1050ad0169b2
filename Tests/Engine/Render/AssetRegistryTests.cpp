/*
 * Looks up textures, sprites and sounds by name in the resource folder the build filled, so the
 * generated assets must exist before these tests run. Each test makes a registry over a Resources
 * object, which is declared first and therefore outlives it. Known names must give usable assets
 * and unknown ones a null pointer.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Platform/ResourceRoot.h"
#include "Engine/Platform/Resources.h"
#include "Engine/Render/AssetRegistry.h"

namespace {

// The build writes its generated assets into its resource folder.
std::string BuildResources() { return Engine::DefaultResourceRoot(); }

TEST(AssetRegistry, FindsTheGeneratedSkinsSpritesAndSounds) {
    const Engine::Resources resources(BuildResources());
    Engine::AssetRegistry assets(resources);
    for (const char* series : {"Balls/", "Plates/"}) {
        for (int index : {1001, 1005, 1010, 2001, 2024, 3001, 3010, 4001, 4010, 5001, 5010}) {
            const Engine::Texture* texture = assets.GetTexture(series + std::to_string(index));
            // A null pointer has to end the test here, because the next line reads through it.
            ASSERT_NE(texture, nullptr) << series << index;
            EXPECT_GT(texture->width, 0);
        }
    }
    EXPECT_NE(assets.GetTexture("Plates/2026"), nullptr);
    EXPECT_NE(assets.GetTexture("Plates/2027"), nullptr);
    const Engine::Sprite* panel = assets.GetSprite("UI/panel");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->nativeSize, Engine::Vec2(128.0f, 128.0f));
    // Comparing addresses, not contents, shows that the second request returns the same object.
    EXPECT_EQ(assets.GetSprite("UI/panel"), panel);  // loaded once
    for (const char* name : {"Sounds/click", "Sounds/plate", "Sounds/coin", "Sounds/trampoline", "Sounds/boost", "Sounds/lose",
                             "Sounds/win", "Sounds/unlock", "Sounds/tick", "Sounds/notification", "Music/menu", "Music/game"}) {
        const Engine::AudioClip* clip = assets.GetClip(name);
        ASSERT_NE(clip, nullptr) << name;
        EXPECT_GT(clip->Duration(), 0.0) << name;
    }
    // The loop above has already asserted that this clip is not null, so it can be used directly.
    EXPECT_GT(assets.GetClip("Music/game")->Duration(), 3.0);
}

TEST(AssetRegistry, UnknownNamesGiveNothing) {
    const Engine::Resources resources(BuildResources());
    Engine::AssetRegistry assets(resources);
    EXPECT_EQ(assets.GetTexture("Balls/9999"), nullptr);
    EXPECT_EQ(assets.GetSprite("UI/nothing"), nullptr);
    EXPECT_EQ(assets.GetClip("Sounds/nothing"), nullptr);
    // Repeats the first lookup, so a name that failed once must not turn into a non-null result
    // later.
    EXPECT_EQ(assets.GetTexture("Balls/9999"), nullptr);  // asked again: still nothing, warned once
}

}  // namespace

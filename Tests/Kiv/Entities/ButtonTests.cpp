/*
 * Drives a button through its pointer handlers and checks its held flag, sprite, size, scale
 * animation, sound and events. The fixture builds one button with a pressed sprite, a click sound
 * and two scale steps, and counts the click and move events. Tests call the handlers directly,
 * then use Run to let animations advance or PhysicsTick to produce move events. The last test
 * builds its own button, because it needs a rect transform whose size differs from the sprite's.
 */
#include <gtest/gtest.h>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Render/RectTransform.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Tweener_Delay.h"
#include "Kiv/Tweener_Misc.h"
#include "Support/StoreFixture.h"

using Tests::StoreFixture;

namespace {

struct ButtonFixture : StoreFixture {
    ButtonFixture() {
        button = Make<Kiv::Entities::Button, Engine::Image, Engine::UIButton>();
        button->components.imageRenderer->sprite = &resting;
        // Initialize ran before the sprite was set: capture the resting sprite again as at start.
        button->OnStart();
        button->Create(true);
        click = scene.CreateObject("click")->Add<Engine::SoundSource>();
        click->clip = &clip;
        button->buttonAudio.onPointerClick = click;
        // Only the pressed sprite is set. With none for release, the button has to return to the
        // resting sprite it captured in OnStart.
        button->buttonSprites.onPointerDown = &pressed;
        // Each pair is a target scale and a duration in seconds, so 0.9 is reached after 0.1
        // seconds.
        button->buttonScale.onPointerDown = {0.9, 0.1};
        button->buttonScale.onPointerUp = {1.0, 0.1};
        button->pointerClick.Add([this] { ++clicks; });
        button->pointerMove.Add([this] { ++moves; });
    }
    // The entries as the UI input layer calls them.
    Engine::PointerReceiver& Pointer() { return *button; }
    // These go through the receiver interface with a default event, so no pointer position or hit
    // test is involved.
    void Press() { Pointer().OnPointerDown({}); }
    void Release() { Pointer().OnPointerUp({}); }
    void Click() { Pointer().OnPointerClick({}); }

    // The button refers to these by address, and the tests compare addresses to see which sprite
    // is shown.
    Engine::Sprite resting, pressed;
    Engine::AudioClip clip;
    Engine::SoundSource* click = nullptr;
    Kiv::Entities::Button* button = nullptr;
    int clicks = 0, moves = 0;
};

}  // namespace

TEST(Button, PressAndReleaseSwapSpritesScaleAndFireEvents) {
    ButtonFixture f;
    f.Press();
    EXPECT_TRUE(f.button->active);
    EXPECT_EQ(f.button->components.imageRenderer->sprite, &f.pressed);
    // Move events come from the physics tick while the button is held, not from pointer motion:
    // two ticks give two moves.
    f.button->PhysicsTick();
    f.button->PhysicsTick();
    EXPECT_EQ(f.moves, 2);
    // Seven frames are just over the 0.1 second animation, so the scale has reached its target.
    f.Run(7);
    EXPECT_NEAR(f.button->gameObject->localScale.x, 0.9f, 1e-4f);
    f.Release();
    f.Click();
    EXPECT_FALSE(f.button->active);
    EXPECT_EQ(f.button->components.imageRenderer->sprite, &f.resting);  // no up sprite: back to rest
    EXPECT_EQ(f.clicks, 1);
    EXPECT_TRUE(f.click->IsPlaying());
    f.Run(7);
    EXPECT_NEAR(f.button->gameObject->localScale.x, 1.0f, 1e-4f);
}

TEST(Button, NonInteractableRecordsHoldingOnly) {
    ButtonFixture f;
    f.button->DisableInteractions();
    EXPECT_FALSE(f.button->components.button->interactable);
    // The held flag is still recorded when interaction is off, but the sprite, scale, sound and
    // both events must stay untouched.
    f.Press();
    EXPECT_TRUE(f.button->active);
    f.button->PhysicsTick();
    f.Click();
    // Longer than the 0.1 second press animation, so a scale change started by mistake would be
    // visible.
    f.Run(10);
    EXPECT_EQ(f.moves, 0);
    EXPECT_EQ(f.clicks, 0);
    EXPECT_FALSE(f.click->IsPlaying());
    EXPECT_EQ(f.button->components.imageRenderer->sprite, &f.resting);
    EXPECT_FLOAT_EQ(f.button->gameObject->localScale.x, 1.0f);
    f.Release();
    EXPECT_FALSE(f.button->active);
}

TEST(Button, NewPressCutsOffTheRunningAnimationButAZeroScaleDoesNot) {
    ButtonFixture f;
    f.Press();
    // Four frames end inside the 0.1 second press animation, so there is a running tween to
    // interrupt.
    f.Run(4);
    const Engine::Sequence first = f.button->GetTween("button.animation");
    ASSERT_TRUE(first.IsPlaying());
    // A target scale of 0 means no animation for that event. Entering must therefore leave the
    // press tween running rather than replace it or shrink the button to nothing.
    f.button->buttonScale.onPointerEnter = {0.0, 0.5};
    f.Pointer().OnPointerEnter({});
    EXPECT_TRUE(first.IsPlaying());
    f.Release();
    // Press and release share one tween name, so the release ends the old sequence and puts its
    // own in place. The handle kept in first can still be asked about its state.
    EXPECT_FALSE(first.IsActive());
    EXPECT_TRUE(f.button->GetTween("button.animation").IsPlaying());
}

TEST(Button, CreatedAgainItIsNotHeld) {
    ButtonFixture f;
    f.Press();
    // Destroyed while held and without a release, so creating it again has to clear the flag.
    f.button->Destroy(true);
    f.button->Create(true);
    EXPECT_FALSE(f.button->active);
}

TEST(Button, ATapKeepsTheSizeOfAButtonWhoseSpriteStaysTheSame) {
    StoreFixture f;
    auto* button = f.Make<Kiv::Entities::Button, Engine::RectTransform, Engine::Image, Engine::UIButton>();
    Engine::Sprite picture;
    // The native size differs on purpose from the 580 by 170 set on the transform; any handler
    // that reset the size to the sprite's would be noticed.
    picture.nativeSize = {256.0f, 128.0f};
    button->components.imageRenderer->sprite = &picture;
    button->components.rectTransform->sizeDelta = {580.0f, 170.0f};
    button->OnStart();
    button->Create(true);
    Engine::PointerReceiver& pointer = *button;
    // The full order of events in a tap. No event sprites are set, so the picture never changes
    // and the size must survive all five calls.
    pointer.OnPointerEnter({});
    pointer.OnPointerDown({});
    pointer.OnPointerUp({});
    pointer.OnPointerClick({});
    pointer.OnPointerExit({});
    EXPECT_EQ(button->components.rectTransform->sizeDelta, Engine::Vec2(580.0f, 170.0f));
    Engine::Sprite other;
    other.nativeSize = {64.0f, 64.0f};
    button->buttonSprites.onPointerDown = &other;
    pointer.OnPointerDown({});
    EXPECT_EQ(button->components.rectTransform->sizeDelta, Engine::Vec2(64.0f, 64.0f)) << "a new sprite brings its size";
}

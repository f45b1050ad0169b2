/*
 * Opens the settings page by tapping through the real menus and checks its switches, social
 * rewards, refused buttons, promotion tile and way back. Taps go through button names such as
 * "more.OnSound", and their effects are read from storage, from the page's nodes and from the
 * audio and vibration services. Anything the page should show on opening, such as a stored state
 * or a vibration device, has to be set before Open. Frames must run after a tap before the visible
 * result can be checked.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Platform/Vibrator.h"
#include "Kiv/Application/ControllerApplications.h"
#include "Kiv/Application/Misc/DisplayApplication.h"
#include "Kiv/Application/Misc/SocialButton.h"
#include "Kiv/Application/Misc/SwitchButton.h"
#include "Kiv/Application/Popups/CurrencyPromotion.h"
#include "Kiv/Application/Screens/SettingUI.h"
#include "Kiv/Audio/Music.h"
#include "Kiv/Audio/Sound.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Platform/Vibration.h"
#include "Kiv/Storage.h"
#include "Kiv/Vibration.h"
#include "Scene/Screens/SettingLayout.h"
#include "Support/ScreenDriving.h"

namespace {

using Kiv::Application::State;
using Kiv::Application::Misc::SocialButton;
using Kiv::Application::Misc::SwitchButton;
using Kiv::Application::Screens::SettingUI;

constexpr int kShown = 90;  // frames for the page and the reward badges to settle

// Stands in for a device that can rumble; the pulses are read through the inherited Count.
class RumblingPad : public Engine::Vibrator {
public:
    bool CanVibrate() const override { return true; }
};

// A desktop without a controller that rumbles.
class NoRumble : public Engine::Vibrator {
public:
    bool CanVibrate() const override { return false; }
};

class SettingsPage : public testing::Test, public Tests::ScreenDriving {
protected:
    // Has to start where the menu can be reached, and waits for each state before going on, since
    // a tap needs its button on screen. A failed assertion ends Open only, not the test that
    // called it.
    void Open() {
        ASSERT_TRUE(Until(State::MENU));
        ASSERT_TRUE(Tap("menu.OnMore"));
        ASSERT_TRUE(Until(State::MORE));
        Frames(kShown);
    }
    SettingUI& Page() { return *C().screens.more; }
    // Treats a null node and a node that is not created alike, as a part left out of the page may
    // be either.
    bool Present(const Kiv::Node* node) { return node != nullptr && node->states.create; }
};

}  // namespace

TEST_F(SettingsPage, EachSwitchTappedTwiceStoresItsFirstValueAgain) {
    Open();
    // The stored number means "off" for both switches: the first tap writes 1 and disables, the
    // second writes 0 and enables.
    struct Case { const char* button; const char* key; int first; int second; } cases[] = {
        {"more.OnSound", "states.sound", 1, 0}, {"more.OnMusic", "states.music", 1, 0}};
    for (const Case& c : cases) {
        // The cast is unchecked, so every name in the table must belong to a SwitchButton.
        auto* toggle = static_cast<SwitchButton*>(Find(c.button));
        EXPECT_EQ(toggle->state, SwitchButton::State::ENABLE) << c.button << ": on for a fresh player";
        ASSERT_TRUE(Tap(c.button));
        // The default of -1 tells a key that was never written from a stored 0.
        EXPECT_EQ(Kiv::Storage::GetInt(c.key, -1), c.first) << c.button;
        EXPECT_EQ(toggle->state, SwitchButton::State::DISABLE) << c.button;
        Frames(12);
        EXPECT_TRUE(Present(toggle->text2)) << c.button << " says off";
        EXPECT_FALSE(Present(toggle->text1)) << c.button;
        ASSERT_TRUE(Tap(c.button));
        EXPECT_EQ(Kiv::Storage::GetInt(c.key, -1), c.second) << c.button;
        EXPECT_EQ(toggle->state, SwitchButton::State::ENABLE) << c.button;
    }
    // After two taps each, the audio services themselves must be on again, not just the buttons
    // that show them.
    EXPECT_EQ(Kiv::Audio::Sound.GetState(), Kiv::Audio::AudioSwitch::State::ENABLE);
    EXPECT_EQ(Kiv::Audio::Music.GetState(), Kiv::Audio::AudioSwitch::State::ENABLE);
}

TEST_F(SettingsPage, TheSwitchesShowTheStoredStatesWhenThePageOpens) {
    Kiv::Audio::Sound.ChangeState();  // off
    Open();
    EXPECT_EQ(Page().buttons.sound->state, SwitchButton::State::DISABLE);
    EXPECT_EQ(Page().buttons.music->state, SwitchButton::State::ENABLE);
    // The moving part rests at -45 when off and at 40 when on. The two places are not mirror
    // images, so both are checked.
    EXPECT_FLOAT_EQ(Kiv::Node_Position::GetPositionX(Page().buttons.sound->element), -45.0f);
    EXPECT_FLOAT_EQ(Kiv::Node_Position::GetPositionX(Page().buttons.music->element), 40.0f);
}

TEST_F(SettingsPage, WithoutARumbleDeviceTheVibrationRowIsLeftOut) {
    NoRumble none;
    // Installed before Open, so that the page is built with a device that cannot vibrate.
    Kiv::Platform::Vibration::Use(&none);
    Open();
    EXPECT_FALSE(Present(Page().buttons.vibration));
    EXPECT_FALSE(Present(Page().texts.vibration));
    EXPECT_FALSE(Tap("more.OnVibration"));
    Kiv::Platform::Vibration::Use(&game->GetVibrator());
}

TEST_F(SettingsPage, WithARumbleDeviceTheVibrationSwitchBuzzesOnlyWhenTurnedOn) {
    RumblingPad pad;
    Kiv::Platform::Vibration::Use(&pad);
    Open();
    ASSERT_TRUE(Present(Page().buttons.vibration));
    EXPECT_TRUE(Present(Page().texts.vibration));
    EXPECT_EQ(Page().buttons.vibration->state, SwitchButton::State::DISABLE) << "off for a fresh player";
    Frames(90);  // past the pulse throttle's first second
    ASSERT_TRUE(Tap("more.OnVibration"));
    Frames(12);
    // Here 1 means on, the reverse of the sound and music keys, where 1 means off.
    EXPECT_EQ(Kiv::Storage::GetInt("states.vibration", -1), 1);
    EXPECT_GE(pad.Count(), 1);
    const int32_t pulses = pad.Count();
    // Waits out the throttle again; otherwise a pulse it swallowed would look the same as one
    // never sent.
    Frames(90);
    ASSERT_TRUE(Tap("more.OnVibration"));
    Frames(12);
    EXPECT_EQ(Kiv::Storage::GetInt("states.vibration", -1), 0);
    EXPECT_EQ(pad.Count(), pulses) << "turning it off does not buzz";
    Kiv::Platform::Vibration::Use(&game->GetVibrator());
}

TEST_F(SettingsPage, EachSocialButtonPaysOnceEvenAcrossARestart) {
    struct Case { const char* button; const char* key; } cases[] = {
        {"more.OnFacebook", Scene::kFacebookRewardKey},
        {"more.OnTwitter", Scene::kTwitterRewardKey},
        {"more.OnInstagram", Scene::kInstagramRewardKey}};
    Open();
    for (const Case& c : cases) {
        auto* social = static_cast<SocialButton*>(Find(c.button));
        EXPECT_TRUE(Present(social->background)) << c.button << " shows its reward";
        EXPECT_FALSE(Kiv::Storage::GetBool(c.key)) << c.button;
        ASSERT_TRUE(Tap(c.button));
        // Comes before the first tap has paid, so it must neither be refused nor lead to a second
        // reward.
        ASSERT_TRUE(Tap(c.button)) << "a second quick tap";
        // Brackets the payment: 20 frames after the second tap are 0.33 s and still too early, 40
        // frames are 0.67 s and past the half second.
        Frames(20);
        EXPECT_FALSE(Kiv::Storage::GetBool(c.key)) << c.button << ": paid half a second after the tap";
        Frames(20);
        EXPECT_TRUE(Kiv::Storage::GetBool(c.key)) << c.button;
        EXPECT_TRUE(C().popups.currency.promotion->IsShown()) << c.button;
        // Hidden by hand, so that a popup seen after the next tap could only come from a second
        // payment.
        C().popups.currency.promotion->Hide();
        Frames(60);
        ASSERT_TRUE(Tap(c.button));
        Frames(60);
        EXPECT_FALSE(C().popups.currency.promotion->IsShown()) << c.button << " pays once";
        EXPECT_FALSE(Present(social->background)) << c.button;
    }

    game->Shutdown();
    game.reset();  // one game at a time: the first lets go of the shared services
    // Assigning without the reset would construct the new game while the old one still lived,
    // since the old object is destroyed only after make_unique returns. The same options are used
    // again, and the paid flags must have survived.
    game = std::make_unique<App::Game>(options);
    Open();
    for (const Case& c : cases) {
        EXPECT_FALSE(Present(static_cast<SocialButton*>(Find(c.button))->background)) << c.button << " after a restart";
        ASSERT_TRUE(Tap(c.button));
        Frames(60);
        EXPECT_FALSE(C().popups.currency.promotion->IsShown()) << c.button << " after a restart";
    }
}

TEST_F(SettingsPage, ServicesAndRestoreAreRefusedWithAShake) {
    Open();
    for (const char* name : {"more.OnServices", "more.OnRestore"}) {
        Kiv::Entities::Button* button = Find(name);
        // The resting place is read before the tap: nine frames later the button must be off it,
        // and after 60 more exactly back.
        const float x = Kiv::Node_Position::GetPositionX(button);
        ASSERT_TRUE(Tap(name));
        Frames(9);
        EXPECT_NE(Kiv::Node_Position::GetPositionX(button), x) << name;
        Frames(60);
        EXPECT_FLOAT_EQ(Kiv::Node_Position::GetPositionX(button), x) << name;
    }
}

TEST_F(SettingsPage, ThePromotionTileShowsAnEntryOrIsLeftOut) {
    Open();
    auto* tile = Page().application;
    ASSERT_TRUE(Present(tile));
    const auto& list = C().controllers.applications->structure.applications;
    bool listed = false;
    // Name and bundle must match within the same entry, so a tile mixing the two from different
    // entries would not pass.
    for (const auto& entry : list) listed = listed || (entry.name == tile->name && entry.bundle == tile->bundle);
    EXPECT_TRUE(listed) << tile->name;
    ASSERT_TRUE(Tap("more.OnClose"));
    ASSERT_TRUE(Until(State::MENU, 120));

    // Emptied while the page is closed, because the choice of tile is tested anew at the next
    // opening.
    C().controllers.applications->structure.applications.clear();
    Open();
    EXPECT_FALSE(Present(Page().application));
}

TEST_F(SettingsPage, ClosingGoesBackToThePausedRun) {
    ASSERT_TRUE(Until(State::MENU));
    ASSERT_TRUE(Tap("menu.OnStart"));
    ASSERT_TRUE(Until(State::GAME));
    Frames(30);
    ASSERT_TRUE(Tap("game.OnPause"));
    Frames(30);
    ASSERT_TRUE(Tap("pause.OnMore"));
    ASSERT_TRUE(Until(State::MORE));
    Frames(kShown);
    // The page was entered from the pause menu, so closing must lead to GAME; when entered from
    // the home screen, the same button leads to MENU.
    ASSERT_TRUE(Tap("more.OnClose"));
    EXPECT_TRUE(Until(State::GAME, 120));
}

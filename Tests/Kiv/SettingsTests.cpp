/*
 * Checks what the settings object does on start-up and how two small text components fill their
 * templates. Settings act when the scene initialises pending objects, changing the device and the
 * store, and can then be reached through a single instance. The text components replace ^1 in a
 * template with a frame rate or a version.
 */
#include <gtest/gtest.h>

#include "Kiv/Entities/ComponentFrames.h"
#include "Kiv/Entities/ComponentVersion.h"
#include "Kiv/Settings.h"
#include "Support/StoreFixture.h"

using Tests::StoreFixture;

namespace {

struct SettingsFixture : StoreFixture {
    // The flags are set between adding the component and InitializePending, because start-up reads
    // them then. Each call adds another Settings, so a second call in one test is fatal.
    Kiv::Settings* Place(bool disableStorage, bool disableMultitouch) {
        Engine::GameObject* object = scene.CreateObject("settings");
        auto* settings = object->Add<Kiv::Settings>();
        settings->disableStorage = disableStorage;
        settings->disableMultitouch = disableMultitouch;
        settings->applicationIDAndroid = "app.stairfall";
        scene.InitializePending();
        return settings;
    }
};

}  // namespace

TEST(Settings, StartUpAppliesTheFlags) {
    SettingsFixture f;
    // The score and the rate of 30 are there to be changed: start-up must delete the one and raise
    // the other to 60.
    f.store.SetInt("values.score.best", 900);
    f.device.targetFrameRate = 30;
    Kiv::Settings* settings = f.Place(true, true);
    EXPECT_EQ(&Kiv::Settings::GetInstance(), settings);
    EXPECT_EQ(f.device.targetFrameRate, 60);
    EXPECT_FALSE(f.device.multiTouch);
    EXPECT_FALSE(f.store.Has("values.score.best"));
    EXPECT_EQ(settings->GetStoreLink(), "https://stairfall.example/app/app.stairfall");
}

TEST(Settings, KeepsTheStoreWithoutTheFlag) {
    SettingsFixture f;
    f.store.SetInt("values.score.best", 900);
    f.Place(false, false);
    EXPECT_EQ(f.store.GetInt("values.score.best"), 900);
    EXPECT_TRUE(f.device.multiTouch);
}

TEST(Settings, OneInstanceOnly) {
    SettingsFixture f;
    EXPECT_DEATH(Kiv::Settings::GetInstance(), "Error: Settings instance does not created");
    f.Place(false, false);
    // The death statement runs in a child process, so the second object does not exist in this one
    // afterwards.
    EXPECT_DEATH(f.Place(false, false), "Error: Settings instance already created");
}

TEST(ComponentFrames, ShowsTheRateEveryThirtySecondFrame) {
    StoreFixture f;
    auto* frames = f.Make<Kiv::Entities::ComponentFrames, Engine::UIText>();
    frames->Create(true);
    frames->SetText("^1 FPS");
    // 31 frames leave the template as it was; the 32nd writes the rate and sets count back to 0.
    f.Run(31);
    EXPECT_EQ(frames->components.text->text, "^1 FPS");
    f.Run(1);
    EXPECT_EQ(frames->components.text->text, "60 FPS");
    EXPECT_FLOAT_EQ(frames->count, 0.0f);
}

TEST(ComponentVersion, ShowsTheVersionThroughItsTemplate) {
    StoreFixture f;
    Engine::GameObject* object = f.scene.CreateObject("version");
    object->Add<Engine::UIText>();
    auto* version = object->Add<Kiv::Entities::ComponentVersion>();
    // Set before initialisation, when the text is written: ^1 becomes 1.0, giving v1.0.
    version->parameter = "v^1";
    f.scene.InitializePending();
    EXPECT_EQ(version->components.text->text, "v1.0");
}

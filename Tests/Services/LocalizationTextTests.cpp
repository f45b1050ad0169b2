/*
 * Checks the text and font size a label ends up with after its first frame, for a given language
 * and dictionary. Each case goes through ShowLabel, which installs the globals, runs the scene's
 * begin step and returns copies of both results.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Render/UIText.h"
#include "Engine/Scene/Scene.h"
#include "Services/Globals.h"
#include "Services/LocalizationText.h"

namespace {

struct Shown {
    std::string text;
    float fontSize;
};

// Puts a translated label of the given size into a fresh scene and runs its first frame.
Shown ShowLabel(const char* language, const char* dictionary, const std::string& key, float fontSize) {
    // The lookup returns the same dictionary text whatever name it is asked for.
    Globals::Install({.language = Globals::Language{language, [dictionary](const std::string&) -> std::optional<std::string> {
        return std::string(dictionary);
    }}});
    Engine::Scene scene;
    Engine::GameObject* label = scene.CreateObject("label");
    auto* uiText = label->Add<Engine::UIText>();
    uiText->text = "placeholder";
    uiText->fontSize = fontSize;
    label->Add<LocalizationText>()->key = key;
    scene.InitializePending();
    scene.RunBegins();
    // Copied out here because uiText belongs to the local scene, which ends with this call.
    Shown shown{uiText->text, uiText->fontSize};
    Globals::Reset();
    return shown;
}

}  // namespace

TEST(LocalizationText, CyrillicTextsShrinkToNinetyPercentTruncated) {
    // Sizes whose 90% is not whole show the truncation: 25 gives 22.5 and expects 22, 33 gives
    // 29.7 and expects 29, not 30.
    struct Case {
        float size;
        float shown;
    } cases[] = {{40.0f, 36.0f}, {25.0f, 22.0f}, {33.0f, 29.0f}, {10.0f, 9.0f}, {60.0f, 54.0f}};
    for (const Case& c : cases) {
        const Shown russian = ShowLabel("ru", "RESTART=ЗАНОВО", "RESTART", c.size);
        EXPECT_EQ(russian.text, "ЗАНОВО");
        EXPECT_EQ(russian.fontSize, c.shown) << c.size;
        // With no entry to find, the size is still expected to shrink: it depends on the language
        // alone.
        EXPECT_EQ(ShowLabel("uk", "", "RESTART", c.size).fontSize, c.shown) << c.size;
    }
}

TEST(LocalizationText, OtherLanguagesKeepTheirSize) {
    const Shown german = ShowLabel("de", "RESTART=NEUSTART", "RESTART", 25.0f);
    EXPECT_EQ(german.text, "NEUSTART");
    EXPECT_EQ(german.fontSize, 25.0f);
    EXPECT_EQ(ShowLabel("zh", "", "RESTART", 25.0f).fontSize, 25.0f);
}

TEST(LocalizationText, AKeyWithoutEntryShowsItself) {
    EXPECT_EQ(ShowLabel("de", "RESTART=NEUSTART", "LUCKY WHEEL", 40.0f).text, "LUCKY WHEEL");
    EXPECT_EQ(ShowLabel("de", "", LocalizationText().key, 40.0f).text, " ");
}

/*
 * Checks how a language code is taken from a locale name, and which environment variable supplies
 * that name. The first test passes names in directly; the second changes LANG and LANGUAGE for the
 * whole process, so its fixture saves both and restores them.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "Engine/Platform/SystemLanguage.h"

namespace {

// Sets or clears environment variables for one test and puts the old values back after it.
class SdlSystemLanguageTest : public ::testing::Test {
protected:
    void TearDown() override {
        Restore("LANG", lang);
        Restore("LANGUAGE", language);
    }

    static void Set(const char* name, const char* value) {
        // Null means unset, which is distinct from an empty value.
        if (value == nullptr) {
            unsetenv(name);
        } else {
            setenv(name, value, 1);
        }
    }

private:
    static std::optional<std::string> Read(const char* name) {
        const char* value = std::getenv(name);
        // Copied into a string because a later setenv or unsetenv may invalidate getenv's pointer.
        return value == nullptr ? std::nullopt : std::optional<std::string>(value);
    }
    static void Restore(const char* name, const std::optional<std::string>& value) {
        Set(name, value ? value->c_str() : nullptr);
    }

    // These initializers run when the fixture is built, before the test body changes anything, so
    // they hold the values TearDown needs.
    std::optional<std::string> lang = Read("LANG");
    std::optional<std::string> language = Read("LANGUAGE");
};

}  // namespace

TEST(SystemLanguage, LocaleNamesGiveTheirLanguage) {
    // The code ends at the first separator and is lower-cased, so "DE" gives "de"; "C", "POSIX"
    // and the malformed "d1" give an empty string.
    struct Case {
        const char* name;
        const char* code;
    } cases[] = {{"tr_TR.UTF-8", "tr"}, {"pt-BR", "pt"}, {"zh_Hant_TW", "zh"}, {"DE", "de"},
                 {"uk:en", "uk"},       {"sr@latin", "sr"}, {"fil", "fil"},   {"", ""},
                 {"C", ""},             {"C.UTF-8", ""},  {"POSIX", ""},      {"d1", ""}};
    for (const Case& c : cases) EXPECT_EQ(Engine::LanguageFromLocaleName(c.name), c.code) << c.name;
    EXPECT_EQ(Engine::FixedSystemLanguage("pt_BR").PreferredLanguage(), "pt");
}

TEST_F(SdlSystemLanguageTest, ReadsLangThenLanguage) {
    // LANG wins when both are set: "de_DE.UTF-8" with "fr" gives "de". LANGUAGE counts when LANG
    // is unset.
    struct Case {
        const char* lang;
        const char* language;
        const char* code;
    } cases[] = {{"tr_TR.UTF-8", nullptr, "tr"}, {"de_DE.UTF-8", "fr", "de"}, {nullptr, "uk:en", "uk"},
                 {"C", nullptr, ""},             {nullptr, nullptr, ""}};
    for (const Case& c : cases) {
        Set("LANG", c.lang);
        Set("LANGUAGE", c.language);
        EXPECT_EQ(Engine::SdlSystemLanguage().PreferredLanguage(), c.code)
            << (c.lang ? c.lang : "-") << " / " << (c.language ? c.language : "-");
    }
}

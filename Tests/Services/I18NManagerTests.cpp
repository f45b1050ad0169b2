/*
 * Checks how dictionary text becomes pairs, how a system language picks a dictionary, and how the
 * manager loads it. Parsing and choosing need no manager and are tested with tables. The other
 * tests call Setup with a loader of their own and then Instance(), whose first call does the
 * loading; the recorded names show what was asked for and in which order. The manager is shared by
 * the process, so the fixture resets it before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "Services/Globals.h"
#include "Services/I18NManager.h"

namespace {

using Dictionary = std::unordered_map<std::string, std::string>;

class I18NManagerTest : public ::testing::Test {
protected:
    void SetUp() override { Globals::Reset(); }
    void TearDown() override { Globals::Reset(); }

    // Sets up a manager whose loader serves `text` for every name and records what was asked.
    void SetupWith(const std::string& language, const std::string& text) {
        // The text is captured by value because the loader runs later, on the first Instance()
        // call, when the arguments of SetupWith are gone.
        I18NManager::Setup(language, [this, text](const std::string& name) -> std::optional<std::string> {
            requested.push_back(name);
            return text;
        });
    }

    std::vector<std::string> requested;
};

}  // namespace

// The limits are exact: "A=B=C" has three parts and is dropped, while "EMPTY=" has two and keeps
// an empty text. Spaces are not trimmed, so "KEY = VALUE " gives "KEY " and " VALUE ". Only a
// newline ends a line, which leaves a carriage return at the end of the text.
TEST(I18NManagerParse, LinesWithExactlyTwoPartsBecomePairs) {
    struct Case {
        const char* text;
        Dictionary expected;
    } cases[] = {
        {"RESTART=NEUSTART", {{"RESTART", "NEUSTART"}}},
        {"A=B=C", {}},
        {"EMPTY=", {{"EMPTY", ""}}},
        {"NEXT=WEITER\r\nMENU=MENÜ\r\n", {{"NEXT", "WEITER\r"}, {"MENU", "MENÜ\r"}}},
        {"# a comment\n\nSKIP=PASSER\nno separator here\n", {{"SKIP", "PASSER"}}},
        {"FIRST=1\nLAST=2", {{"FIRST", "1"}, {"LAST", "2"}}},
        {"KEY = VALUE ", {{"KEY ", " VALUE "}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(I18NManager::ParseDictionary(c.text), c.expected) << c.text;
}

TEST(I18NManagerParse, ARepeatedKeyKeepsItsFirstText) {
    // The later line is ignored and does not overwrite the first, so the order of lines in a file
    // matters.
    EXPECT_EQ(I18NManager::ParseDictionary("OK=first\nOK=second\n"), (Dictionary{{"OK", "first"}}));
}

// Only the language part counts, whatever its case and whatever follows: "pt_BR" chooses like "pt"
// and "TR" like "tr". Anything without a dictionary gets English. The isChinese flag is true for
// Russian and Ukrainian and false for "zh", so it must not be taken at its name.
TEST(I18NManagerLanguage, SystemLanguageChoosesDictionary) {
    struct Case {
        const char* system;
        const char* dictionary;
        bool isChinese;
    } cases[] = {
        {"zh", "English", false},      {"zh_TW", "English", false},    {"zh-Hans", "English", false},
        {"de", "German", false},       {"es", "Spanish", false},       {"fr", "French", false},
        {"pt", "Portuguese", false},   {"pt_BR", "Portuguese", false}, {"ru", "Russian", true},
        {"uk", "Ukrainian", true},     {"ro", "Romanian", false},      {"tr", "Turkish", false},
        {"TR", "Turkish", false},      {"ja", "English", false},       {"en", "English", false},
        {"", "English", false},        {"C", "English", false},
    };
    for (const Case& c : cases) {
        const I18NManager::LanguageChoice choice = I18NManager::ChooseLanguage(c.system);
        // The names are C strings, so their characters are compared and not their addresses.
        EXPECT_STREQ(choice.dictionary, c.dictionary) << c.system;
        EXPECT_EQ(choice.isChinese, c.isChinese) << c.system;
    }
}

TEST_F(I18NManagerTest, LoadsTheChosenDictionaryOnceAndFallsBackToTheKey) {
    SetupWith("uk", "RESTART=ЗАНОВО\nEMPTY=\n");
    I18NManager& manager = I18NManager::Instance();
    EXPECT_EQ(&manager, &I18NManager::Instance());
    // Instance() has been called twice by now, yet one name is recorded: the second call reuses
    // the loaded manager.
    EXPECT_EQ(requested, std::vector<std::string>{"Dictionaries/Ukrainian"});
    EXPECT_EQ(manager.language, "Ukrainian");
    EXPECT_TRUE(manager.IsChinese());
    EXPECT_EQ(manager.GetValue("RESTART"), "ЗАНОВО");
    // An entry with an empty text counts as found. The key itself comes back only when there is no
    // entry for it.
    EXPECT_EQ(manager.GetValue("EMPTY"), "");
    EXPECT_EQ(manager.GetValue("NOT IN THE DICTIONARY"), "NOT IN THE DICTIONARY");
}

TEST_F(I18NManagerTest, ResetStartsAfreshWithTheNextSetup) {
    SetupWith("ja", "");
    EXPECT_EQ(I18NManager::Instance().language, "English");
    EXPECT_FALSE(I18NManager::Instance().IsChinese());

    // The chosen language stays fixed until this call; only then may Setup name another one.
    I18NManager::Reset();
    SetupWith("ro", "NEXT=URMĂTORUL");
    EXPECT_EQ(I18NManager::Instance().language, "Romanian");
    EXPECT_EQ(I18NManager::Instance().GetValue("NEXT"), "URMĂTORUL");
    // One load for each manager, although Instance() was called twice on both.
    EXPECT_EQ(requested, (std::vector<std::string>{"Dictionaries/English", "Dictionaries/Romanian"}));
}

TEST_F(I18NManagerTest, AMissingDictionaryFallsBackToEnglishWithAWarning) {
    I18NManager::Setup("ru", [this](const std::string& name) -> std::optional<std::string> {
        requested.push_back(name);
        // Every dictionary but the English one is reported missing, which forces the second
        // request.
        if (name != "Dictionaries/English") return std::nullopt;
        return std::string("RESTART=RESTART\n");
    });
    // Setup loads nothing, so capturing from here catches the warning that the first Instance()
    // call writes.
    testing::internal::CaptureStderr();
    I18NManager& manager = I18NManager::Instance();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(manager.language, "English");
    // Russian would give true. After the fallback both the name and this flag describe the
    // dictionary in use, not the one first chosen.
    EXPECT_FALSE(manager.IsChinese());
    EXPECT_EQ(manager.GetValue("RESTART"), "RESTART");
    EXPECT_EQ(requested, (std::vector<std::string>{"Dictionaries/Russian", "Dictionaries/English"}));
    EXPECT_NE(log.find("'Dictionaries/Russian' is missing"), std::string::npos) << log;
}

using I18NManagerDeathTest = I18NManagerTest;

TEST_F(I18NManagerDeathTest, WiringMistakesStopWithAMessage) {
    EXPECT_DEATH(I18NManager::Instance(), "before I18NManager::Setup");

    I18NManager::Setup("de", [](const std::string&) -> std::optional<std::string> { return std::nullopt; });
    // With no dictionary at all the fallback fails too, so the message names the English file, the
    // last one tried, though German was chosen.
    EXPECT_DEATH(I18NManager::Instance(), "dictionary resource 'Dictionaries/English' is missing");

    // The stop above happened in a child process; here the German setup is still in place and has
    // to be cleared before the next one.
    I18NManager::Reset();
    SetupWith("de", "");
    // Makes the manager, since it is a Setup call after this point that must be refused. The
    // parentheses in the pattern are escaped because it is a regular expression.
    I18NManager::Instance();
    EXPECT_DEATH(SetupWith("fr", ""), "call I18NManager::Reset\\(\\) first");
}

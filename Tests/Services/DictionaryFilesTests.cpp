/*
 * Checks the translation files in the source tree against the list of display keys: each language
 * must translate every key once, keep the markers and use the letters of its own script. The files
 * are looked at in two ways: as raw text, where repeated keys and stray characters still show, and
 * through I18NManager::ParseDictionary, which yields the pairs. The last test loads them through
 * the manager itself, one system language after another.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "Services/DisplayKeys.h"
#include "Services/Globals.h"
#include "Services/I18NManager.h"

namespace {

// English is left out because its entries equal their keys; it has a test of its own.
constexpr const char* translatedDictionaries[] = {
    I18NManager::german,  I18NManager::spanish,   I18NManager::french,   I18NManager::portuguese,
    I18NManager::russian, I18NManager::ukrainian, I18NManager::romanian, I18NManager::turkish,
};

// Reads a text resource ("Dictionaries/German") from the source tree's resource folder.
std::optional<std::string> LoadSourceResource(const std::string& name) {
    // Binary mode keeps carriage returns as they are in the file, so the check for them works on
    // systems that would convert line ends.
    std::ifstream file(std::string(STAIRFALL_SOURCE_DIR) + "/Resources/" + name + ".txt", std::ios::binary);
    // An empty optional means "no such resource". The signature is that of the manager's loader,
    // so the last test can pass this function on directly.
    if (!file) return std::nullopt;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// A missing file is reported here, yet the caller gets empty text and goes on, so the test then
// also lists the keys as untranslated.
std::string ShippedDictionary(const char* name) {
    const std::optional<std::string> text = LoadSourceResource(std::string("Dictionaries/") + name);
    EXPECT_TRUE(text.has_value()) << "Resources/Dictionaries/" << name << ".txt is missing";
    return text.value_or("");
}

// The "{0}" and "^1" markers a text carries, each once.
std::set<std::string> Markers(const std::string& text) {
    // Matches any number of digits, so "{10}" is one marker. The set drops repeats and order,
    // which leaves a translation free to move its markers or use one twice.
    static const std::regex marker(R"(\{\d+\}|\^\d+)");
    std::set<std::string> found;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), marker); it != std::sregex_iterator(); ++it)
        found.insert(it->str());
    return found;
}

// Keys of the lines that hold a pair, with how often each occurs.
std::map<std::string, int> KeyCounts(const std::string& text) {
    std::map<std::string, int> counts;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        // Counts a line only if it has exactly one equals sign, as the parser does: "A=B=C" is
        // skipped. The raw lines are needed because the parser keeps just the first of two equal
        // keys, while "OK=first" and "OK=second" give a count of 2 here.
        const std::size_t equals = line.find('=');
        if (equals != std::string::npos && line.find('=', equals + 1) == std::string::npos)
            ++counts[line.substr(0, equals)];
    }
    return counts;
}

}  // namespace

TEST(DisplayKeys, AreDistinctAndUsableAsDictionaryKeys) {
    std::set<std::string_view> seen;
    for (std::string_view key : DisplayKeys::all) {
        EXPECT_TRUE(seen.insert(key).second) << "listed twice: " << key;
        EXPECT_FALSE(key.empty());
        // An equals sign would split the line in the wrong place and a line break would end it, so
        // a key with either could never be looked up.
        EXPECT_EQ(key.find_first_of("=\r\n"), std::string_view::npos) << key;
    }
}

TEST(ShippedDictionaries, TranslateEveryDisplayKeyOnce) {
    for (const char* name : translatedDictionaries) {
        const std::string text = ShippedDictionary(name);
        EXPECT_EQ(text.find('\r'), std::string::npos) << name << ": carriage returns would end up in the texts";
        for (const auto& [key, count] : KeyCounts(text)) {
            EXPECT_EQ(count, 1) << name << " repeats '" << key << "'";
            // A count of 0 means the file still carries an entry for a text that is not in the key
            // list.
            EXPECT_EQ(std::count(DisplayKeys::all.begin(), DisplayKeys::all.end(), key), 1)
                << name << " has an entry for '" << key << "', which is no display key";
        }
        const auto dictionary = I18NManager::ParseDictionary(text);
        for (std::string_view view : DisplayKeys::all) {
            const std::string key(view);
            const auto entry = dictionary.find(key);
            if (entry == dictionary.end()) {
                ADD_FAILURE() << name << " has no translation of '" << key << "'";
                // Goes on with the next key, so one run lists all gaps and the end iterator is not
                // dereferenced below.
                continue;
            }
            EXPECT_FALSE(entry->second.empty()) << name << ": '" << key << "'";
            // "{2}" is the English plural "S"; a language with other plurals leaves it out.
            std::set<std::string> expected = Markers(key);
            std::set<std::string> actual = Markers(entry->second);
            // With the key's markers {0} and {2}, a translation holding only {0} passes because
            // {2} is taken out of the expected set. Losing {0} still fails, and a translation that
            // does use {2} is compared in full.
            if (!actual.count("{2}")) expected.erase("{2}");
            EXPECT_EQ(actual, expected) << name << ": '" << key << "' -> '" << entry->second << "'";
        }
    }
}

// A key without an entry reads as itself, so the English file may leave keys out; what it does
// hold must not alter the text.
TEST(ShippedDictionaries, EnglishHoldsOnlyIdentityEntries) {
    for (const auto& [key, value] : I18NManager::ParseDictionary(ShippedDictionary(I18NManager::english)))
        EXPECT_EQ(key, value);
}

TEST(ShippedDictionaries, UseTheLettersOfTheirOwnScript) {
    // Letters that look alike in another language's alphabet and are easy to mix up.
    struct Case {
        const char* name;
        std::vector<const char*> foreign;
    } cases[] = {
        {I18NManager::romanian, {"Ş", "ş", "Ţ", "ţ"}},      // cedilla forms: Romanian uses the comma below
        {I18NManager::turkish, {"Ș", "ș", "Ț", "ț"}},       // comma forms: Turkish uses the cedilla
        {I18NManager::ukrainian, {"Ы", "Э", "Ъ", "Ё"}},     // Russian only
        {I18NManager::russian, {"І", "Ї", "Є", "Ґ"}},       // Ukrainian only
    };
    for (const Case& c : cases) {
        // Searches the whole raw file, keys included. The letters are compared as UTF-8 byte
        // sequences, which cannot match in the middle of another letter.
        const std::string text = ShippedDictionary(c.name);
        for (const char* letter : c.foreign) EXPECT_EQ(text.find(letter), std::string::npos) << c.name << ": " << letter;
    }
}

TEST(ShippedDictionaries, LoadThroughTheManagerForEachLanguage) {
    struct Case {
        const char* system;
        const char* restart;
    } cases[] = {{"de", "NEUSTART"}, {"es", "REINICIAR"}, {"fr", "REJOUER"},      {"pt", "REINICIAR"},
                 {"ru", "ЗАНОВО"},   {"uk", "ЗАНОВО"},    {"ro", "REÎNCEPE"},     {"tr", "YENİDEN BAŞLA"},
                 {"ja", "RESTART"},  {"zh", "RESTART"}};
    for (const Case& c : cases) {
        // Each Install replaces the language of the case before without a Reset between them.
        // Japanese and Chinese have no dictionary, so they end up with the English text.
        Globals::Install({.language = Globals::Language{c.system, LoadSourceResource}});
        EXPECT_EQ(I18NManager::Instance().GetValue("RESTART"), c.restart) << c.system;
    }
    Globals::Reset();
}

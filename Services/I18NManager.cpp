/*
 * Picks a dictionary for the system language, loads it once and looks texts up in it by their
 * English wording. Setup stores the language and loader, the first Instance() call builds the
 * manager from them, and GetValue then reads the parsed map. Reset drops both the instance and the
 * stored setting, and must come before another Setup once an instance exists.
 */
#include "Services/I18NManager.h"

#include <memory>

#include "Engine/Core/Fatal.h"
#include "Engine/Core/Log.h"
#include "Engine/Platform/SystemLanguage.h"

namespace {

// Pairs a language code with a dictionary name and the flag that LocalizationText reads to shrink
// its font.
struct LanguageRow {
    const char* code;
    I18NManager::LanguageChoice choice;
};

// Tried in this order; the first row whose code matches wins.
constexpr LanguageRow languageTable[] = {
    {"zh", {I18NManager::chinese, false}},
    {"de", {I18NManager::german, false}},
    {"es", {I18NManager::spanish, false}},
    {"fr", {I18NManager::french, false}},
    {"pt", {I18NManager::portuguese, false}},
    {"ru", {I18NManager::russian, true}},
    {"uk", {I18NManager::ukrainian, true}},
    {"ro", {I18NManager::romanian, false}},
    {"tr", {I18NManager::turkish, false}},
};

// What Setup gave, kept for the instance that Instance() creates next.
struct Setting {
    std::string systemLanguage;
    I18NManager::TextLoader loader;
};

// Stays filled after the instance is built, and is empty only before Setup and after Reset.
std::optional<Setting> setting;
std::unique_ptr<I18NManager> instance;

}  // namespace

I18NManager::LanguageChoice I18NManager::ChooseLanguage(std::string_view systemLanguage) {
    // The table holds bare codes, so a locale name has to be reduced to its language part before
    // the exact comparison.
    const std::string code = Engine::LanguageFromLocaleName(systemLanguage);
    for (const LanguageRow& row : languageTable)
        if (code == row.code) return row.choice;
    return {english, false};
}

std::unordered_map<std::string, std::string> I18NManager::ParseDictionary(std::string_view text) {
    std::unordered_map<std::string, std::string> pairs;
    std::size_t lineStart = 0;
    // The bound includes text.size(), so a text ending in a line feed yields one last empty line,
    // which has no '=' and adds nothing. For "A=B\n" the line starts are 0 and 4, and the next
    // one, 5, ends the loop.
    while (lineStart <= text.size()) {
        std::size_t lineEnd = text.find('\n', lineStart);
        if (lineEnd == std::string_view::npos) lineEnd = text.size();
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        const std::size_t equals = line.find('=');
        // "A=B" adds A with text B, "A=" adds A with an empty text, and "A=B=C" is skipped because
        // a second '=' follows the first. emplace leaves an existing key untouched, which is why
        // the first text wins.
        if (equals != std::string_view::npos && line.find('=', equals + 1) == std::string_view::npos)
            pairs.emplace(std::string(line.substr(0, equals)), std::string(line.substr(equals + 1)));
        lineStart = lineEnd + 1;
    }
    return pairs;
}

void I18NManager::Setup(std::string systemLanguage, TextLoader loader) {
    // A live instance has already loaded its dictionary and would ignore a new language, so a late
    // Setup stops here.
    KIV_ASSERT(instance == nullptr,
               "I18NManager::Setup after the instance was created; call I18NManager::Reset() first");
    KIV_ASSERT(static_cast<bool>(loader),
               "I18NManager::Setup: the text loader is empty; pass one that reads resources by name");
    setting = Setting{std::move(systemLanguage), std::move(loader)};
}

I18NManager& I18NManager::Instance() {
    if (instance == nullptr) {
        KIV_ASSERT(setting.has_value(),
                   "I18NManager::Instance() before I18NManager::Setup(language, loader); set it up first");
        // The constructor is private, so std::make_unique could not call it; this member function
        // can.
        instance.reset(new I18NManager(setting->systemLanguage, setting->loader));
    }
    return *instance;
}

void I18NManager::Reset() {
    instance.reset();
    setting.reset();
}

I18NManager::I18NManager(const std::string& systemLanguage, const TextLoader& loader) {
    const LanguageChoice choice = ChooseLanguage(systemLanguage);
    language = choice.dictionary;
    isChinese = choice.isChinese;
    std::string resource = "Dictionaries/" + language;
    std::optional<std::string> text = loader(resource);
    // language is a std::string, so this compares the characters and not the pointers. When the
    // choice was English already, a second load of the same resource is pointless and the
    // assertion below reports it.
    if (!text.has_value() && language != english) {
        // An incomplete install (or a packager's trim) costs that language, not the game.
        KIV_LOG_WARNING("I18NManager: dictionary resource '%s' is missing; the game speaks English",
                        resource.c_str());
        language = english;
        // The flag must change together with the dictionary, or English texts would get the
        // smaller Cyrillic font.
        isChinese = false;
        resource = "Dictionaries/" + language;
        text = loader(resource);
    }
    // The English texts are the game's own: without them the build is broken.
    KIV_ASSERT(text.has_value(), "I18NManager: dictionary resource '%s' is missing; ship Resources/%s.txt",
               resource.c_str(), resource.c_str());
    dic = ParseDictionary(*text);
}

const std::string& I18NManager::GetValue(const std::string& key) const {
    // An entry with an empty text counts as found, so it shows as empty and not as its key.
    const auto found = dic.find(key);
    return found == dic.end() ? key : found->second;
}

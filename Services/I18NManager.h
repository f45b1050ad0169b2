#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

/// Translates the game's English display texts into the system language. The English text is
/// the key; a key without an entry shows itself, so English needs no entries.
///
/// Globals::Install calls Setup once with the system language and a loader of text resources;
/// the instance is created on first use of Instance() and loads the dictionary
/// "Dictionaries/<name>" for the language. Globals::Reset drops it.
class I18NManager {
public:
    /// Loads a text resource by name ("Dictionaries/German"); nothing when it does not exist.
    using TextLoader = std::function<std::optional<std::string>(const std::string& name)>;

    /// Dictionary names, also the resource names under "Dictionaries/". Chinese has no dictionary
    /// of its own and shows English.
    static constexpr const char* chinese = "English";
    static constexpr const char* english = "English";
    static constexpr const char* chineseTW = "English";
    static constexpr const char* german = "German";
    static constexpr const char* spanish = "Spanish";
    static constexpr const char* french = "French";
    static constexpr const char* portuguese = "Portuguese";
    static constexpr const char* russian = "Russian";
    static constexpr const char* ukrainian = "Ukrainian";
    static constexpr const char* romanian = "Romanian";
    static constexpr const char* turkish = "Turkish";

    struct LanguageChoice {
        const char* dictionary;
        /// Cyrillic dictionaries: their texts are set 10 % smaller.
        bool isChinese;
    };

    /// The dictionary for a system language (an ISO 639 code or a locale name such as "pt_BR");
    /// a language without a dictionary of its own gets English.
    static LanguageChoice ChooseLanguage(std::string_view systemLanguage);

    /// Reads dictionary text: lines split at '\n' only, each line split at '='; a line with exactly
    /// two parts adds key = first part, text = second part; other lines are ignored. Nothing is
    /// trimmed (a '\r' before the line feed stays in the text). A repeated key keeps its first text.
    static std::unordered_map<std::string, std::string> ParseDictionary(std::string_view text);

    /// Gives the instance that Instance() creates next its system language and resource loader.
    static void Setup(std::string systemLanguage, TextLoader loader);
    /// The single instance, created (and its dictionary loaded) on first use; Setup comes first.
    static I18NManager& Instance();
    /// Drops the instance and the setup, so the next Setup and Instance() start afresh.
    static void Reset();

    /// The translation of `key`, or `key` itself when the dictionary has none. The result refers
    /// either to the dictionary or to `key`: copy it before `key` goes away.
    const std::string& GetValue(const std::string& key) const;
    bool IsChinese() const { return isChinese; }

    /// The name of the loaded dictionary ("German", "English", ...).
    std::string language;
    bool isChinese = false;
    std::unordered_map<std::string, std::string> dic;

private:
    I18NManager(const std::string& systemLanguage, const TextLoader& loader);
};

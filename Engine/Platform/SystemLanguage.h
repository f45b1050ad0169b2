#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Engine {

/// The ISO 639 language of a locale name, in lower case: "tr_TR.UTF-8" -> "tr", "pt-BR" -> "pt",
/// "zh_Hant_TW" -> "zh", "DE" -> "de", "uk:en" (a LANGUAGE list) -> "uk". Names that carry no
/// language ("", "C", "C.UTF-8", "POSIX") give "". Only ASCII is looked at, so the result does not
/// depend on the process locale.
inline std::string LanguageFromLocaleName(std::string_view name) {
    std::string code;
    for (char c : name) {
        if (c == '_' || c == '-' || c == '.' || c == '@' || c == ':') break;
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        } else if (c < 'a' || c > 'z') {
            return {};
        }
        code += c;
    }
    // ISO 639 codes have two or three letters; "C" and "POSIX" are not languages.
    if (code.size() < 2 || code.size() > 3) return {};
    return code;
}

/// The language the player's system prefers, as an ISO 639 code ("de", "ru", "zh", "ja"),
/// or empty when the system does not say.
class SystemLanguage {
public:
    virtual ~SystemLanguage() = default;
    virtual std::string PreferredLanguage() const = 0;
};

/// A language fixed at construction: tests, and the `--lang CODE` flag. The value may be a code
/// or a locale name ("pt_BR" gives "pt").
class FixedSystemLanguage final : public SystemLanguage {
public:
    explicit FixedSystemLanguage(std::string localeName) : code(LanguageFromLocaleName(localeName)) {}
    std::string PreferredLanguage() const override { return code; }

private:
    std::string code;
};

/// The first of the system's preferred locales as SDL reports them (on Linux: LANG, then
/// LANGUAGE), falling back to the LANG variable itself. Defined with the SDL backend.
class SdlSystemLanguage final : public SystemLanguage {
public:
    std::string PreferredLanguage() const override;
};

}  // namespace Engine

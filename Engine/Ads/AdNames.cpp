/*
 * Turns setting names into enum values, and the kind of advert showing back into a name. Each
 * parser holds a small static table and passes it to one shared linear search, so a new name needs
 * only a new row.
 */
#include "Engine/Ads/AdNames.h"

#include <cstddef>
#include <utility>

namespace Engine {

namespace {

// The comparison is exact, so "Banner" does not match "banner". Writing out only on a match is
// what lets the parsers leave it untouched for unknown names.
template <typename T, std::size_t N>
bool Lookup(const std::pair<std::string_view, T> (&table)[N], std::string_view name, T& out) {
    for (const auto& [key, value] : table) {
        if (key == name) {
            out = value;
            return true;
        }
    }
    return false;
}

}  // namespace

bool ParseAdFormat(std::string_view name, AdFormat& out) {
    static const std::pair<std::string_view, AdFormat> table[] = {
        {"banner", AdFormat::BANNER}, {"interstitial", AdFormat::INTERSTITIAL}, {"rewarded", AdFormat::REWARDED}};
    return Lookup(table, name, out);
}

bool ParseAdFill(std::string_view name, AdFill& out) {
    static const std::pair<std::string_view, AdFill> table[] = {{"ready", AdFill::READY}, {"none", AdFill::NONE}};
    return Lookup(table, name, out);
}

bool ParseAdViewer(std::string_view name, AdViewer& out) {
    static const std::pair<std::string_view, AdViewer> table[] = {{"watch", AdViewer::WATCH},
                                                                  {"close", AdViewer::CLOSE}};
    return Lookup(table, name, out);
}

const char* FullScreenKindName(FullScreenKind kind) {
    switch (kind) {
        case FullScreenKind::INTERSTITIAL: return "interstitial";
        case FullScreenKind::REWARDED: return "rewarded";
        // Leaves the switch for the null below, so callers must check before using the result as
        // text.
        case FullScreenKind::NONE: break;
    }
    return nullptr;
}

}  // namespace Engine

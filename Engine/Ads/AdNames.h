#pragma once

#include <string_view>

#include "Engine/Ads/AdTypes.h"

namespace Engine {

/// Names of the network's settings as the automation driver writes them. Each parser leaves
/// `out` untouched and returns false for a name it does not know.
bool ParseAdFormat(std::string_view name, AdFormat& out);  ///< "banner", "interstitial", "rewarded"
bool ParseAdFill(std::string_view name, AdFill& out);      ///< "ready", "none"
bool ParseAdViewer(std::string_view name, AdViewer& out);  ///< "watch", "close"

/// "interstitial" or "rewarded"; null when nothing is showing.
const char* FullScreenKindName(FullScreenKind kind);

}  // namespace Engine

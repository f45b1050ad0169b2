#pragma once

#include <string>

#include "Engine/Ads/Ad.h"
#include "Engine/Core/Function.h"

namespace Engine {

/// Banner sizes the game asks for: as wide as the screen, with the height the network picks.
enum class BannerSize { ADAPTIVE_FULL_WIDTH };
/// Where the banner sits on screen.
enum class BannerPosition { BOTTOM };

/// A strip advert that stays on screen while the game runs. It starts hidden; Show and Hide only
/// flip its visibility, which takes effect once it has loaded (the renderer draws the strip
/// while IsVisible).
class BannerAd : public Ad {
public:
    BannerAd(AdNetwork& network, std::string adUnitId, BannerSize size, BannerPosition position);

    void Show() { shown = true; }
    void Hide() { shown = false; }
    /// Asked to be on screen (whether or not loaded).
    bool IsShown() const { return shown; }
    /// On screen now: asked to be, and loaded.
    bool IsVisible() const { return shown && IsLoaded(); }
    BannerSize Size() const { return size; }
    BannerPosition Position() const { return position; }

    Action onLoaded;
    Function<void(const char* message)> onFailedToLoad;
    /// The viewer tapped the banner: opened, leaving the application, then closed on return.
    Action onOpened;
    Action onLeavingApplication;
    Action onClosed;

private:
    void Deliver(AdEvent event, const char* message) override;

    BannerSize size;
    BannerPosition position;
    bool shown = false;
};

}  // namespace Engine

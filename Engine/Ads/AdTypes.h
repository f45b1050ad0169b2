#pragma once

namespace Engine {

/// The three kinds of advert the network serves.
enum class AdFormat { BANNER, INTERSTITIAL, REWARDED };

/// Whether the simulated network has an advert to give when a load finishes.
enum class AdFill { READY, NONE };

/// What the simulated viewer does with a full-screen advert: watch it to its end, or close it
/// as soon as the close button is there.
enum class AdViewer { WATCH, CLOSE };

/// The full-screen advert on screen now, if any.
enum class FullScreenKind { NONE, INTERSTITIAL, REWARDED };

/// What an advert reports to its owner; each advert kind maps these to its own callbacks.
enum class AdEvent { LOADED, FAILED_TO_LOAD, OPENED, FAILED_TO_SHOW, EARNED_REWARD, CLOSED, LEAVING_APPLICATION };

}  // namespace Engine

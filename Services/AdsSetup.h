#pragma once

#include <cstdint>
#include <string_view>

#include "Engine/Core/Function.h"
#include "Services/AdsConfig.h"

namespace Engine {
class AdNetwork;
class Clock;
class Scene;
class UrlOpener;
}  // namespace Engine

/// Reads a stored integer: the value under `key`, or `fallback` when there is none.
using AdsStoredIntReader = Engine::Function<int32_t(std::string_view key, int32_t fallback)>;

/// What the advertising manager works with, handed over once by the app (AdsManager::Setup).
/// Every service must outlive the manager; the network must outlive the scene.
struct AdsSetup {
    Engine::Scene* scene = nullptr;        ///< where the manager's object is made
    const Engine::Clock* clock = nullptr;  ///< running time for interstitial pacing
    Engine::AdNetwork* network = nullptr;
    Engine::UrlOpener* urlOpener = nullptr;  ///< opens the store page
    AdsStoredIntReader readStoredInt;        ///< the preference store's integers
    AdsConfig config;
};

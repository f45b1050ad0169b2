#pragma once

#include "Services/AdsConfig.h"

namespace Engine {
class AdNetwork;
class Clock;
class Scene;
class UrlOpener;
}  // namespace Engine

/// What the advertising manager works with, handed over once by the app (AdsManager::Setup).
/// Every service must outlive the manager; the network must outlive the scene. The stored
/// "qk.removeAd" flag is read through Kiv::Storage, which must be in use before first use.
struct AdsSetup {
    Engine::Scene* scene = nullptr;        ///< where the manager's object is made
    const Engine::Clock* clock = nullptr;  ///< running time for interstitial pacing
    Engine::AdNetwork* network = nullptr;
    Engine::UrlOpener* urlOpener = nullptr;  ///< opens the store page
    AdsConfig config;
};

#pragma once

#include <string>

/// The advertising settings of the build: the three ad unit ids and the application's store page.
struct AdsConfig {
    std::string bannerAdUnitId = "stairfall-banner";
    std::string interstitialAdUnitId = "stairfall-interstitial";
    std::string rewardedAdUnitId = "stairfall-rewarded";
    std::string storeLink = "https://stairfall.example/app";
};

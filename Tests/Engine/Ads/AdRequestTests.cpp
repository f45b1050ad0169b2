/*
 * Checks the request object that carries options into an ad load, and the parsers that turn text
 * into ad settings. The request is filled by chained calls and read back by index or key. The
 * parsers return whether the text was known and write the result through their second argument.
 */
#include <gtest/gtest.h>

#include "Engine/Ads/AdNames.h"
#include "Engine/Ads/AdRequest.h"

TEST(AdRequest, HoldsTestDevicesChildFlagAndExtras) {
    Engine::AdRequest request;
    EXPECT_EQ(request.TestDeviceCount(), 0u);
    EXPECT_TRUE(request.Extra("color_bg").empty());
    request.AddTestDevice("SIMULATOR").SetChildDirected(true).AddExtra("color_bg", "000000").AddExtra("k", "v");
    // The count must stay at two extras after this, with the newer value under the key.
    request.AddExtra("color_bg", "9B30FF");  // same key: replaced, not added
    EXPECT_EQ(request.TestDeviceCount(), 1u);
    EXPECT_EQ(request.TestDevice(0), "SIMULATOR");
    EXPECT_TRUE(request.IsTestDevice("SIMULATOR"));
    EXPECT_FALSE(request.IsTestDevice("PHONE"));
    EXPECT_TRUE(request.ChildDirected());
    EXPECT_EQ(request.ExtraCount(), 2u);
    EXPECT_EQ(request.Extra("color_bg"), "9B30FF");
    EXPECT_EQ(request.Extra("k"), "v");
}

// Fills the list exactly to its limit, which must still succeed, and expects only the next call to
// stop the program. The same name takes a new slot each time, so duplicates are not merged.
TEST(AdRequestDeathTest, CapacityIsAProgrammingError) {
    Engine::AdRequest request;
    for (std::size_t i = 0; i < Engine::AdRequest::MAX_TEST_DEVICES; ++i) request.AddTestDevice("device");
    EXPECT_DEATH(request.AddTestDevice("one too many"), "raise MAX_TEST_DEVICES");
}

TEST(AdNames, DriverNamesParseAndUnknownOnesAreRefused) {
    Engine::AdFormat format = Engine::AdFormat::BANNER;
    EXPECT_TRUE(Engine::ParseAdFormat("rewarded", format));
    EXPECT_EQ(format, Engine::AdFormat::REWARDED);
    EXPECT_TRUE(Engine::ParseAdFormat("interstitial", format));
    EXPECT_EQ(format, Engine::AdFormat::INTERSTITIAL);
    // Names are matched by case, and a refused name leaves the earlier result in place.
    EXPECT_FALSE(Engine::ParseAdFormat("Rewarded", format));
    EXPECT_EQ(format, Engine::AdFormat::INTERSTITIAL) << "untouched on failure";

    Engine::AdFill fill = Engine::AdFill::READY;
    EXPECT_TRUE(Engine::ParseAdFill("none", fill));
    EXPECT_EQ(fill, Engine::AdFill::NONE);
    EXPECT_TRUE(Engine::ParseAdFill("ready", fill));
    EXPECT_EQ(fill, Engine::AdFill::READY);
    EXPECT_FALSE(Engine::ParseAdFill("", fill));

    Engine::AdViewer viewer = Engine::AdViewer::WATCH;
    EXPECT_TRUE(Engine::ParseAdViewer("close", viewer));
    EXPECT_EQ(viewer, Engine::AdViewer::CLOSE);
    EXPECT_FALSE(Engine::ParseAdViewer("skip", viewer));

    // NONE has no name, so a caller must check for null before using the result as text.
    EXPECT_EQ(Engine::FullScreenKindName(Engine::FullScreenKind::NONE), nullptr);
    EXPECT_STREQ(Engine::FullScreenKindName(Engine::FullScreenKind::INTERSTITIAL), "interstitial");
    EXPECT_STREQ(Engine::FullScreenKindName(Engine::FullScreenKind::REWARDED), "rewarded");
}

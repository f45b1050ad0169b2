#include <gtest/gtest.h>

#include <vector>

#include "Kiv/Application/Elements.h"
#include "Scene/PoolWarmer.h"
#include "Support/AppFixture.h"

namespace {

std::vector<Kiv::Pool*> WorldPools(Kiv::Application::Elements& e) {
    std::vector<Kiv::Pool*> pools;
    for (int32_t style = 1; style <= 7; ++style) pools.push_back(e.Decoration(style));
    for (Kiv::Pool* pool : {e.plate, e.characterDecoration3, e.coin, e.chrGift, e.jumpDisk, e.finishPlate})
        pools.push_back(pool);
    return pools;
}

int32_t Capacity(const std::vector<Kiv::Pool*>& pools) {
    int32_t total = 0;
    for (const Kiv::Pool* pool : pools) total += pool->parameters.capacity;
    return total;
}

}  // namespace

// The pools fill a slice a frame during the start pause: the first frame comes up without
// waiting for all of them, and they are full before the home screen takes taps, so no run
// grows one.
TEST(PoolWarmer, FillsThePoolsInSlicesBeforeTheHomeScreen) {
    Tests::AppFixture app;
    Kiv::Application::Elements& elements = *app.C().elements;
    const std::vector<Kiv::Pool*> pools = WorldPools(elements);
    auto* warmer = elements.gameObject->Get<Scene::PoolWarmer>();
    ASSERT_NE(warmer, nullptr);

    int32_t made = Capacity(pools);
    int frames = 0;
    while (!warmer->Done() && frames < 60) {
        app.Frames(1);
        ++frames;
        const int32_t now = Capacity(pools);
        // The track the first frames build may take a few more on top of a slice.
        EXPECT_LE(now - made, Scene::PoolWarmer::kPerFrame + 64) << "frame " << frames;
        made = now;
    }
    EXPECT_TRUE(warmer->Done());
    EXPECT_GT(frames, 1);
    EXPECT_NE(app.C().state, Kiv::Application::State::MENU) << "the pools filled only after the home screen";

    ASSERT_TRUE(app.Until(Kiv::Application::State::MENU));
    const int32_t full = Capacity(pools);
    EXPECT_GE(elements.Decoration(1)->parameters.capacity, 280);
    EXPECT_GE(elements.plate->parameters.capacity, 100);
    app.Frames(120);
    EXPECT_EQ(Capacity(pools), full);
}

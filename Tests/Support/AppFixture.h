#pragma once

#include <memory>

#include "App/Game.h"
#include "Kiv/Application/Controller.h"
#include "Support/TestFolder.h"

namespace Tests {

/// The whole game in-process (headless, seeded, on a fresh store in a temporary folder),
/// stepped in 1/60 s frames.
class AppFixture {
public:
    static constexpr double kFrame = 1.0 / 60.0;

    explicit AppFixture(int64_t clock = 1798018200, uint64_t seed = 3) {
        options.headless = true;
        options.seed = seed;
        options.clock = clock;
        options.prefs = (folder / "prefs.db").string();
        game = std::make_unique<App::Game>(options);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) game->Frame(kFrame);
    }
    /// Runs until the state is `state` or `limit` frames passed; true when reached.
    bool Until(Kiv::Application::State state, int limit = 600) {
        for (int i = 0; i < limit && C().state != state; ++i) game->Frame(kFrame);
        return C().state == state;
    }
    Kiv::Application::Controller& C() { return game->GetController(); }

    TestFolder folder;
    App::Options options;
    std::unique_ptr<App::Game> game;
};

}  // namespace Tests

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "App/AutoplayBot.h"
#include "Kiv/Application/GameType.h"
#include "Kiv/Application/State.h"

namespace App {

class Game;

/// Plays runs back to back as a player would: on the home screen it picks the mode (when one is
/// asked for) and presses start, the bot steers through the run, and once a run is over it
/// closes the follow-up popups with their close buttons (the daily calendar once its day is
/// claimed) until the
/// home screen is back (screens with no close button are sent home as their home button would).
/// Each run starts from the home screen's start button.
class AutoplayRunner {
public:
    /// Plays `mode`, or the mode the home screen has selected when none is given.
    explicit AutoplayRunner(Game& game, std::optional<Kiv::Application::GameType> mode = std::nullopt);

    /// One frame's input, before the frame runs.
    void Step();
    /// Runs started so far.
    int32_t Runs() const { return runs; }

private:
    /// Presses the first shown, interactable button whose name starts (`atStart`) or ends with
    /// `part`; false when there is none.
    bool TapFirstShown(std::string_view part, bool atStart);

    Game& game;
    AutoplayBot bot;
    std::optional<Kiv::Application::GameType> mode;
    Kiv::Application::State last = Kiv::Application::State::NONE;
    /// Frames since the state last changed or the runner last pressed something.
    int32_t waited = 0;
    /// Start was pressed on this visit of the home screen: a second press would restart its exit.
    bool started = false;
    int32_t runs = 0;
};

}  // namespace App

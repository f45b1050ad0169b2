#include "App/AutoplayRunner.h"

#include <string_view>

#include "App/Game.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Screens/SignIn.h"
#include "Kiv/Entities/Button.h"
#include "Scene/ButtonDirectory.h"

namespace App {

namespace {

using Kiv::Application::GameType;
using Kiv::Application::State;
using Scene::ButtonDirectory;

bool Live(const Kiv::Entities::Button* button) { return button != nullptr && ButtonDirectory::IsLive(*button); }

// Frames the home screen is left to settle before the runner presses, so its buttons have
// finished appearing.
constexpr int32_t kHomeSettle = 30;
// Frames a follow-up screen is given (a player reads it) before the runner leaves it.
constexpr int32_t kFollowUpPatience = 120;

}  // namespace

AutoplayRunner::AutoplayRunner(Game& game, std::optional<GameType> mode) : game(game), bot(game), mode(mode) {}

void AutoplayRunner::Step() {
    Kiv::Application::Controller& c = game.GetController();
    bot.Steer();  // steers in GAME, keeps the finger up everywhere else
    if (c.state != last) {
        if (c.state == State::GAME) ++runs;
        last = c.state;
        waited = 0;
        started = false;
    }
    if (c.state == State::GAME) return;
    ++waited;
    if (c.state == State::MENU) {
        if (waited < kHomeSettle || started) return;
        // A claimed calendar stays over the home screen until closed; start pressed under it
        // would leave it over the run. Its close button comes after a moment.
        if (c.screens.promotion->IsShown() && waited < kFollowUpPatience) {
            if (Kiv::Entities::Button* close = game.Buttons().Find("promotion.OnClose"); Live(close)) {
                ButtonDirectory::Tap(*close);
                waited = 0;
            }
            return;
        }
        const bool pickMode = mode && c.counter->gameType != *mode;
        const char* name = pickMode ? (*mode == GameType::ENDLESS ? "menu.OnEndless" : "menu.OnPlay") : "menu.OnStart";
        Kiv::Entities::Button* button = game.Buttons().Find(name);
        if (Live(button)) {
            ButtonDirectory::Tap(*button);
            started = !pickMode;
        }
        waited = 0;
        return;
    }
    if (waited < kFollowUpPatience) return;
    // The result screen is left through its home button, so the next run starts from the
    // home screen. The daily calendar is claimed and then closed, as a player would: sent home
    // unclaimed it would stay up over the next run and take the finger's touches. A screen with
    // no way on of its own is left as the home button leaves it.
    Kiv::Entities::Button* home = game.Buttons().Find("finish.OnMore");
    if (c.state == State::FINISH && Live(home))
        ButtonDirectory::Tap(*home);
    else if (!TapFirstShown(".OnClose", false) && !TapFirstShown("promotion.day.", true))
        c.ChangeState(State::MENU, 0);
    waited = 0;
}

// The follow-up popups (rewards, unlocks, adverts) all close with a button named *.OnClose.
bool AutoplayRunner::TapFirstShown(std::string_view part, bool atStart) {
    for (const auto& [name, button] : game.Buttons().All()) {
        const std::string_view n(name);
        if (!(atStart ? n.starts_with(part) : n.ends_with(part)) || !Live(button)) continue;
        ButtonDirectory::Tap(*button);
        return true;
    }
    return false;
}

}  // namespace App

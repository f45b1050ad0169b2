#include "App/AutoplayRunner.h"

#include <string_view>

#include "App/Game.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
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
    // home screen; a screen with no way on of its own is left as that button leaves it.
    Kiv::Entities::Button* home = game.Buttons().Find("finish.OnMore");
    if (c.state == State::FINISH && Live(home))
        ButtonDirectory::Tap(*home);
    else if (!TapFirstShown())
        c.ChangeState(State::MENU, 0);
    waited = 0;
}

// The follow-up popups (rewards, unlocks, adverts) all close with a button named *.OnClose.
bool AutoplayRunner::TapFirstShown() {
    for (const auto& [name, button] : game.Buttons().All()) {
        if (!std::string_view(name).ends_with(".OnClose") || !Live(button)) continue;
        ButtonDirectory::Tap(*button);
        return true;
    }
    return false;
}

}  // namespace App

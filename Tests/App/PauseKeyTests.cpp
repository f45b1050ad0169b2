/*
 * Injects each event into a fresh app twice, first on the home screen and then in a run. On the
 * home screen the state and pause flag are read after two frames, so a late reaction would show as
 * well. In the run they are read right after Inject, so the pause must take hold within that call.
 */
#include <gtest/gtest.h>

#include "Kiv/Application/Popups/Pause.h"
#include "Support/AppFixture.h"

using Kiv::Application::State;
using Tests::AppFixture;

namespace {

Engine::InputEvent Event(Engine::InputEvent::Type type, Engine::Key key = Engine::Key::NONE) {
    Engine::InputEvent event;
    event.type = type;
    event.key = key;
    return event;
}

}  // namespace

// A controller's Start and the window losing the focus pause a run; on the home screen they
// change nothing.
TEST(PauseKeys, StartAndLostFocusPauseOnlyARun) {
    using Type = Engine::InputEvent::Type;
    struct Case {
        const char* what;
        Engine::InputEvent event;
    } cases[] = {
        {"Start", Event(Type::KEY_DOWN, Engine::Key::PAUSE)},
        {"focus lost", Event(Type::APP_PAUSE)},
    };
    for (const Case& c : cases) {
        AppFixture f;
        ASSERT_TRUE(f.Until(State::MENU));
        f.game->Inject(c.event);
        f.Frames(2);
        EXPECT_EQ(f.C().state, State::MENU) << c.what;
        EXPECT_FALSE(f.C().IsPause()) << c.what;
        // Ends the lost focus before the run begins, so the run does not start with it.
        f.game->Inject(Event(Type::APP_RESUME));

        f.C().ChangeState(State::GAME, 0);
        f.Frames(2);
        f.game->Inject(c.event);
        EXPECT_TRUE(f.C().IsPause()) << c.what;
        EXPECT_TRUE(f.C().popups.pause->IsShown()) << c.what;
    }
}

#include <gtest/gtest.h>

#include <string>

#include "Kiv/Entities/Button.h"
#include "Support/AppFixture.h"

using Kiv::Application::State;
using Tests::AppFixture;

namespace {

void Key(AppFixture& f, Engine::Key key, bool down) {
    Engine::InputEvent event;
    event.type = down ? Engine::InputEvent::Type::KEY_DOWN : Engine::InputEvent::Type::KEY_UP;
    event.key = key;
    f.game->Inject(event);
}

// The name of the focused button in the game's directory; empty when none has the focus.
std::string Focused(const AppFixture& f) {
    const Engine::GameObject* focused = f.game->Router().Focused();
    for (const auto& [name, button] : f.game->Buttons().All())
        if (focused != nullptr && button->gameObject == focused) return name;
    return {};
}

}  // namespace

// The arrows steer a run in play; on the home screen and over the pause popup they move the
// focus between the buttons and never put a finger on the track.
TEST(ArrowKeys, SteerARunInPlayAndMoveTheFocusEverywhereElse) {
    AppFixture f;
    ASSERT_TRUE(f.Until(State::MENU));
    f.Frames(60);
    Key(f, Engine::Key::RIGHT, true);
    f.Frames(20);
    EXPECT_EQ(f.C().state, State::MENU);
    EXPECT_FALSE(f.game->GetDevice().pointerDown) << "no finger on the home screen";
    EXPECT_EQ(Focused(f).rfind("menu.", 0), 0u) << Focused(f);
    Key(f, Engine::Key::RIGHT, false);

    f.C().ChangeState(State::GAME, 0);
    f.Frames(30);
    Key(f, Engine::Key::ESCAPE, true);
    Key(f, Engine::Key::ESCAPE, false);
    f.Frames(30);
    ASSERT_TRUE(f.C().IsPause());
    Key(f, Engine::Key::DOWN, true);
    Key(f, Engine::Key::DOWN, false);
    f.Frames(2);
    EXPECT_EQ(Focused(f).rfind("pause.", 0), 0u) << Focused(f);
    EXPECT_FALSE(f.game->GetDevice().pointerDown);

    Key(f, Engine::Key::ESCAPE, true);  // resumes
    Key(f, Engine::Key::ESCAPE, false);
    f.Frames(30);
    ASSERT_FALSE(f.C().IsPause());
    Key(f, Engine::Key::LEFT, true);
    f.Frames(5);
    EXPECT_TRUE(f.game->GetDevice().pointerDown) << "the arrow steers the run";
    Key(f, Engine::Key::LEFT, false);
    f.Frames(1);
    EXPECT_FALSE(f.game->GetDevice().pointerDown);
}

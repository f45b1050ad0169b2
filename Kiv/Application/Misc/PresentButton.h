#pragma once

#include <cstdint>

#include "Engine/Audio/SoundSource.h"
#include "Kiv/Entities/Button.h"

namespace Kiv::Entities {
class Text;
}

namespace Kiv::Application {
class Controller;
}

namespace Kiv::Application::Misc {

/// The game-over screen's present: counts down a wait from a fixed ladder (5, 15, 30, 60, 15,
/// 45, 60 minutes, then from 15 again), then beats and blinks until a tap opens it (50 gems and
/// the next wait at once). The wait is stored, so it also runs while the program is closed.
class PresentButton : public Kiv::Entities::Button {
public:
    enum class State : int32_t { NONE = 0, NORMAL = 1, ACTIVE = 2 };
    struct Audio {
        /// The three beats of the ready animation, and a tap on a present that is not ready.
        Engine::SoundSource* active1 = nullptr;
        Engine::SoundSource* active2 = nullptr;
        Engine::SoundSource* active3 = nullptr;
        Engine::SoundSource* normal = nullptr;
    };
    /// One rung of the ladder: the wait in minutes and the stored index that follows.
    struct Wait {
        int32_t minutes = 0;
        int32_t next = 0;
    };

    /// The wait that starts at stored index `index`; an unknown index waits 0 and stays.
    static Wait Ladder(int32_t index);

    Controller* controller = nullptr;
    /// The countdown, "^1:^2" (minutes, seconds); the label shown while ready.
    Kiv::Entities::Text* text1 = nullptr;
    Kiv::Entities::Text* text2 = nullptr;
    Audio audio;
    State state = State::NONE;

    /// The moment the present is ready: "present.time.current" + "present.time.elapsed".
    virtual int32_t GetTime() const;
    /// Starts the next wait from now and stores it.
    virtual void ChangeTime();
    virtual void ChangeState(State next);
    virtual void OnNormal();
    virtual void OnActive();
    /// Writes the countdown, or turns ready once the wait has passed.
    virtual void UpdateNormal();
    virtual void UpdateActive() {}

    /// Keeps its sprite (and so its size) through every press.
    void OnStart() override;
    /// The first creation decides the state from the stored wait (starting the very first one);
    /// later creations replay the state's look.
    void OnCreate() override;
    /// Shown again with its screen (which stopped its animations when it hid): replays the
    /// state's look. Nothing before the first creation.
    void OnActivated() override;
    /// Counting: a shake. Ready: opens the present.
    void OnPointerClick() override;
    /// Counting: its own sound; ready: the button's click.
    void OnPointerClickAudio() override;
    void Tick() override;

private:
    /// The look of the current state, from its start.
    void Replay();
    void Beat(int32_t beat);
};

}  // namespace Kiv::Application::Misc

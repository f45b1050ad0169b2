#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Input/InputEvent.h"

union SDL_Event;
struct _SDL_GameController;

namespace Engine {

/// The game controllers SDL's game-controller API knows (its mapping database, and
/// SDL_GAMECONTROLLERCONFIG), opened as they are plugged in and closed as they go. Their
/// events become the keyboard's: the left stick and the d-pad are the arrows (they steer as a
/// finger's drag would), A is Enter (the focused button), B is Escape (back), Start is Pause.
class SdlGamepads {
public:
    SdlGamepads() = default;
    ~SdlGamepads();
    SdlGamepads(const SdlGamepads&) = delete;
    SdlGamepads& operator=(const SdlGamepads&) = delete;

    /// Starts SDL's game-controller subsystem, once (later calls do nothing); until then no
    /// controller is seen. It scans the system's input devices, so the window calls it at its
    /// first pump, inside the first frame, rather than while it opens.
    void Start();
    /// Whether `e` is a controller event (plugged, unplugged, a button, an axis): if so it is
    /// handled, and what the game should hear of it is pushed to `out` (at most two events).
    bool Handle(const SDL_Event& e, InputQueue& out);
    /// A short rumble on the controller used last that can rumble; false when none can.
    bool Rumble(uint16_t strength, uint32_t milliseconds);
    /// Whether a connected controller can rumble.
    bool CanRumble() const;
    int32_t Count() const { return static_cast<int32_t>(pads.size()); }

    /// The stick's x beyond which it steers, and within which it lets go again (a gap, so a
    /// stick resting near the line does not flicker), as parts of its full throw.
    static constexpr float kStickPress = 0.5f;
    static constexpr float kStickRelease = 0.3f;

private:
    struct Pad {
        _SDL_GameController* controller = nullptr;
        int32_t instance = -1;
        bool dpadLeft = false;
        bool dpadRight = false;
        /// -1, 0 or +1: the stick's steering direction after the press and release gap.
        int32_t stick = 0;
        /// The arrows the game was last told are held.
        bool leftHeld = false;
        bool rightHeld = false;
    };

    Pad* Find(int32_t instance);
    void Open(int32_t deviceIndex);
    void Close(int32_t instance, InputQueue& out);
    /// Tells the game of any change in the arrows this pad holds.
    void Steer(Pad& pad, InputQueue& out);

    std::vector<Pad> pads;
    int32_t lastUsed = -1;
    bool started = false;
    bool subsystem = false;
};

}  // namespace Engine

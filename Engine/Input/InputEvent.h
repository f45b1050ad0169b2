#pragma once

#include <array>
#include <cstdint>

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// The keys the game listens to; PAUSE is also a game controller's Start button.
enum class Key { NONE, LEFT, RIGHT, SPACE, ENTER, ESCAPE, TAB, F11, PAUSE, UP, DOWN };

/// One platform event, as the window reports it. Mouse and the first finger are one pointer.
struct InputEvent {
    enum class Type { POINTER_DOWN, POINTER_MOVE, POINTER_UP, WHEEL, KEY_DOWN, KEY_UP, APP_PAUSE, APP_RESUME, QUIT };
    Type type = Type::POINTER_MOVE;
    /// Pointer events: where, in drawable pixels from the window's top-left corner.
    Vec2 pixels{0.0f};
    /// Pointer events: a finger (true) or the mouse; a finger has no hover between touches.
    bool touch = false;
    Key key = Key::NONE;
    /// WHEEL: notches turned towards the end of a list (the wheel rolled down), at `pixels`.
    float wheel = 0.0f;
};

/// The events of one frame, in order, without allocating: a window stops reading when full
/// and leaves the rest for the next frame.
class InputQueue {
public:
    static constexpr int32_t kCapacity = 128;

    bool Full() const { return count == kCapacity; }
    int32_t Count() const { return count; }
    const InputEvent& operator[](int32_t index) const { return events[static_cast<std::size_t>(index)]; }
    void Clear() { count = 0; }
    /// False (and nothing added) when full.
    bool Push(const InputEvent& event) {
        if (Full()) return false;
        events[static_cast<std::size_t>(count++)] = event;
        return true;
    }
    const InputEvent* begin() const { return events.data(); }
    const InputEvent* end() const { return events.data() + count; }

private:
    std::array<InputEvent, kCapacity> events{};
    int32_t count = 0;
};

}  // namespace Engine

#pragma once

namespace Kiv {

/// The motion of a phone list along one axis: it follows the finger, keeps the finger's speed
/// after release and slows down, and never leaves its range. Positions in layout units.
class ScrollMotion {
public:
    /// Speed lost per second after release: the speed falls to a twentieth within a second.
    static constexpr float kDecay = 3.0f;
    /// Below this speed (units per second) the list stops.
    static constexpr float kRest = 20.0f;
    /// One wheel notch, in layout units.
    static constexpr float kNotch = 140.0f;
    /// A finger still for this long before lifting throws nothing.
    static constexpr float kRestTime = 0.1f;

    void SetRange(float min, float max);
    float Clamp(float value) const;

    /// The finger went down with the list at `current`: any glide stops.
    void Press(float current);
    /// The finger moved by `delta` over `dt` seconds; returns the new position.
    float Drag(float delta, float dt);
    /// The finger came up `idle` seconds after it last moved: the list glides on with the
    /// finger's last speed, unless the finger had come to rest first.
    void Release(float idle);
    /// `notches` of the wheel from `current`; returns the new position.
    float Wheel(float current, float notches);
    /// Advances a glide by `dt`; returns the new position.
    float Step(float dt);
    /// Stops any glide (something else moves the list).
    void Stop() { velocity = 0.0f; }

    bool Gliding() const { return !held && velocity != 0.0f; }
    float Position() const { return position; }
    float Velocity() const { return velocity; }

private:
    float min = 0.0f;
    float max = 0.0f;
    float position = 0.0f;
    float velocity = 0.0f;
    bool held = false;
};

}  // namespace Kiv

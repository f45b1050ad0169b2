#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"
#include "Engine/Core/MathTypes.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/ShakeMotion.h"
#include "Engine/Tween/TweenProperty.h"

namespace Engine {

enum class TweenKind : uint8_t {
    PROPERTY,  // writes a TweenProperty of its target
    FLOAT,     // hands a float to a callback
    SHAKE,     // shakes a TweenProperty of its target around its start value
};

/// One pooled tween: what it animates, its ease and the values it moves between.
/// The engine owns these; game code reaches them through Tween handles.
struct TweenRecord {
    /// Each time the tween's step begins: the first time reads the start value from the property.
    void Enter();

    /// Writes the value at `position` (0..1 of the duration); `backwards` while a yoyo plays back.
    void Apply(float position, bool backwards) {
        if (killed) return;
        if (kind == TweenKind::SHAKE) {
            ApplyShake(position, backwards);
            return;
        }
        const float e = Easing::Evaluate(ease, position, amplitude, period);
        if (kind == TweenKind::PROPERTY && (mode == TweenMode::ABSOLUTE || mode == TweenMode::ANGLES)) {
            // This form lands exactly on `from` at 0 and on `to` at 1.
            property->Set(target, from * (1.0f - e) + to * e);
        } else {
            ApplyEased(e);
        }
    }

    /// Back to the values it started from, for a loop that restarts.
    void Rewind();

    /// Moves its values on by one loop's change, for incremental loops.
    void ShiftByOneLoop();

    /// Sets the ease; `period` in seconds is stored as a fraction of the duration.
    void SetEase(Ease value, float amplitudeOrOvershoot, float periodSeconds);

    /// Forgets everything but the generation, for reuse.
    void Reset();

    /// The rarer cases of Apply, kept out of its inlined path: a shake, and a FLOAT or relative
    /// tween at the eased fraction `eased`.
    void ApplyShake(float position, bool backwards);
    void ApplyEased(float eased);

    // Read by every update, kept in the first cache line.
    TweenKind kind = TweenKind::PROPERTY;
    TweenMode mode = TweenMode::ABSOLUTE;
    bool started = false;  // has read its start value
    bool killed = false;   // silenced by KillTarget: keeps its time in the sequence, writes nothing
    bool counted = false;  // its target is counted: KillTarget could still reach it
    Ease ease = kDefaultEase;
    float amplitude = 1.0f;  // Back overshoot or Elastic amplitude
    float period = 0.0f;     // Elastic period as a fraction of the duration; 0 = default
    const TweenProperty* property = nullptr;
    void* target = nullptr;
    Vec4 from{0.0f};  // start value once started (FLOAT: from.x); a shake's centre
    Vec4 to{0.0f};    // end value once started; RELATIVE: the offset

    Vec4 applied{0.0f};  // RELATIVE: the part of the offset already written
    float duration = 0.0f;
    uint32_t generation = 0;
    int32_t sequence = -1;  // owning sequence's pool index; -1 until appended
    Function<void(float)> onValue;
    ShakeMotion shake;
};

}  // namespace Engine

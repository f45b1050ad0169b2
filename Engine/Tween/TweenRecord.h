#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"
#include "Engine/Core/MathTypes.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/ShakeMotion.h"
#include "Engine/Tween/TweenProperty.h"

namespace Engine {

/// How a started tween writes its value.
enum class TweenWrite : uint8_t {
    FIELD_FROM_TO,  // a property's floats in place, from..to (ABSOLUTE and ANGLES)
    FIELD_ADDED,    // a property's floats in place, adding each change (RELATIVE, ANGLES_RELATIVE)
    OTHER,          // not started, silenced, a shake, a FLOAT tween or a property's setter
};

enum class TweenKind : uint8_t {
    PROPERTY,  // writes a TweenProperty of its target
    FLOAT,     // hands a float to a callback
    SHAKE,     // shakes a TweenProperty of its target around its start value
};

/// One pooled tween: what it animates, its ease and the values it moves between.
/// The engine owns these; game code reaches them through Tween handles. Aligned to a cache line,
/// so an update of a playing tween reads one line and writes its target.
struct alignas(64) TweenRecord {
    /// Each time the tween's step begins: the first time reads the start value from the property.
    void Enter();

    /// Writes the value at `position` (0..1 of the duration); `backwards` while a yoyo plays back.
    [[gnu::always_inline]] void Apply(float position, bool backwards) {
        const float e = Easing::Evaluate(ease, position, amplitude, period);
        // One test of `write` picks the path: the world's tweens write their floats in place.
        if (write == TweenWrite::FIELD_FROM_TO) {
            // This form lands exactly on `from` at 0 and on `to` at 1.
            Write(from * (1.0f - e) + to * e);
        } else if (write == TweenWrite::FIELD_ADDED) {
            // Only the change since the last write goes in, so relative tweens running at once add up.
            const Vec4 now = to * e;
            const Vec4 change = now - applied;
            applied = now;
            Add(change);
        } else {
            ApplyOther(position, e, backwards);
        }
    }

    /// Silences the tween (KillTarget): it keeps its time in its sequence and writes nothing.
    void Silence() {
        killed = true;
        write = TweenWrite::OTHER;
    }

    /// Writes (or adds) the first `fieldCount` components to the property's floats in place. The
    /// value is computed whole first: the target's floats might alias anything, this record included.
    void Write(const Vec4& value) const {
        float* out = field;
        switch (fieldCount) {
            case 4: out[3] = value.w; [[fallthrough]];
            case 3: out[2] = value.z; [[fallthrough]];
            case 2: out[1] = value.y; [[fallthrough]];
            case 1: out[0] = value.x; break;
            default: break;
        }
    }
    void Add(const Vec4& change) const {
        float* out = field;
        switch (fieldCount) {
            case 4: out[3] += change.w; [[fallthrough]];
            case 3: out[2] += change.z; [[fallthrough]];
            case 2: out[1] += change.y; [[fallthrough]];
            case 1: out[0] += change.x; break;
            default: break;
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

    /// The rarer cases of Apply, kept out of its inlined path: a silenced tween, a shake, a FLOAT
    /// tween and a property written through its setter; `eased` is the ease at `position`.
    void ApplyOther(float position, float eased, bool backwards);

    // Read by every update, kept in the first cache line.
    TweenWrite write = TweenWrite::OTHER;
    TweenKind kind = TweenKind::PROPERTY;
    TweenMode mode = TweenMode::ABSOLUTE;
    bool started = false;  // has read its start value
    bool killed = false;   // silenced by KillTarget: keeps its time in the sequence, writes nothing
    bool counted = false;  // its target is counted: KillTarget could still reach it
    Ease ease = kDefaultEase;
    uint8_t fieldCount = 0;
    float amplitude = 1.0f;  // Back overshoot or Elastic amplitude
    float period = 0.0f;     // Elastic period as a fraction of the duration; 0 = default
    // Once started, the property's floats when it is written in place (see TweenProperty::Field);
    // null for properties written through Set, FLOAT tweens and shakes.
    float* field = nullptr;
    Vec4 from{0.0f};  // start value once started (FLOAT: from.x); a shake's centre
    Vec4 to{0.0f};    // end value once started; RELATIVE: the offset
    Vec4 applied{0.0f};  // RELATIVE: the part of the offset already written

    const TweenProperty* property = nullptr;
    void* target = nullptr;
    float duration = 0.0f;
    uint32_t generation = 0;
    int32_t sequence = -1;  // owning sequence's pool index; -1 until appended
    Function<void(float)> onValue;
    ShakeMotion shake;
};

}  // namespace Engine

#pragma once

#include <cstdint>

#include "Engine/Core/Function.h"
#include "Engine/Core/MathTypes.h"
#include "Engine/Tween/Ease.h"
#include "Engine/Tween/FieldWrite.h"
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
/// The engine owns these; game code reaches them through Tween handles. A tween writing its
/// target's floats in place plays from a copy in its sequence's SequencePlay; the others read
/// this record's first cache line on every update.
struct alignas(64) TweenRecord {
    /// Each time the tween's step begins: the first time reads the start value from the property.
    void Enter();

    /// Writes the value at `position` (0..1 of the duration); `backwards` while a yoyo plays back.
    void Apply(float position, bool backwards);

    /// Silences the tween (KillTarget): it keeps its time in its sequence and writes nothing.
    void Silence() {
        killed = true;
        write = TweenWrite::OTHER;
    }

    /// Back to the values it started from, for a loop that restarts.
    void Rewind();

    /// Moves its values on by one loop's change, for incremental loops.
    void ShiftByOneLoop();

    /// Sets the ease; `period` in seconds is stored as a fraction of the duration.
    void SetEase(Ease value, float amplitudeOrOvershoot, float periodSeconds);

    /// Forgets everything but the generation, for reuse.
    void Reset();

    /// The rarer cases of Apply: a silenced tween, a shake, a FLOAT tween and a property written
    /// through its setter; `eased` is the ease at `position`.
    void ApplyOther(float position, float eased, bool backwards);

    // Read by each update of a tween that plays from its record, kept in the first cache line.
    TweenWrite write = TweenWrite::OTHER;
    TweenKind kind = TweenKind::PROPERTY;
    TweenMode mode = TweenMode::ABSOLUTE;
    bool started = false;  // has read its start value
    bool killed = false;   // silenced by KillTarget: keeps its time in the sequence, writes nothing
    bool counted = false;  // its target is counted: KillTarget could still reach it
    Ease ease = kDefaultEase;
    uint8_t fieldCount = 0;
    Easing::EaseCurve curve;  // the Back overshoot or the Elastic shape, the period a fraction of the duration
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

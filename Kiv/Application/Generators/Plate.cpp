/*
 * Builds the track one step at a time from a cursor, `position`, that each step moves down and
 * forward. Reset puts the cursor at the start and settles the style; Create then takes a step,
 * either one jump disk or a group of plate chains, with pieces taken from the controller's pools.
 * Once `finish` is set it holds until the next Reset and turns the plates and disks that follow
 * into finish plates. Reset has to run before the first Create, or the track would not match the
 * current level.
 */
#include "Kiv/Application/Generators/Plate.h"

#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/Boost.h"
#include "Kiv/Application/Entities/FinishPlate.h"
#include "Kiv/Application/Entities/JumpDisk.h"
#include "Kiv/Application/Entities/Plate.h"
#include "Kiv/Application/Entities/Trampoline.h"
#include "Kiv/Application/Environment.h"
#include "Kiv/Math.h"
#include "Kiv/Node_Misc.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Node_Size.h"
#include "Kiv/Pool.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Move.h"

namespace Kiv::Application::Generators {

namespace {

constexpr Engine::Vec3 kStart{0.0f, -40.0f, 10.0f};
// Where a chain's end ramp sits on the last plate: its far end.
constexpr float kTrampolineZ = TrackGeometry::kStepLength;
// The level's end is tested this far ahead of the chain's start.
constexpr float kFinishLookAhead = 50.0f;
// After a drop the tests see 10, 9 and so on down to 0 and refuse, 11 in a row; the twelfth is the
// first that may drop again.
constexpr int32_t kDropCoolDown = 10;
// Speed of the first plate of a chain: Min(index, 100) x k + c by the chain's length.
struct SpeedRule {
    float k;
    float c;
};
// Picked by segments - 1, so a chain longer than four plates would need a new entry. Step 20 with
// three plates gives 20 x 0.2 + 55 = 59; from step 100 on that chain stays at 75.
constexpr SpeedRule kSpeeds[] = {{0.3f, 35.0f}, {0.3f, 45.0f}, {0.2f, 55.0f}, {0.2f, 60.0f}};

// The cast is unchecked: T has to be the type the given pool really creates.
template <typename T>
T* Take(Pool* pool) {
    return static_cast<T*>(pool->Create());
}

}  // namespace

// Create raises the index before using it, so the first step is number 1. The alternation flag of
// CreateDesc carries over from the old track.
void Plate::Reset() {
    finish = false;
    index = 0;
    position = kStart;
    Counter* counter = controller->counter;
    lv = counter->values.level;
    isNewPlant = counter->values.level > 4 || counter->gameType == GameType::ENDLESS;
    // Drawn before anything is placed, because the decoration pool, the ban on jump disks and the
    // kind of pickup all follow from it.
    decorationsIndex = counter->NextBuildIndex();
    controller->isSlopeMode = decorationsIndex >= 4 && decorationsIndex <= 6;
    if (decorationsIndex == 7) {
        controller->isChr = true;
        controller->environment->PlaySnow();
    } else {
        controller->isChr = false;
        controller->environment->StopSnow();
    }
    const DecorationSettings& d = settings.decoration;
    // Rows run from z -6 back to -230. With bounds 1 and 3 the first decoration always passes, the
    // second needs a draw of 2 or 3 and the third a 3, at x 16, 25 and 34 on either side.
    for (int32_t row = 1; row <= 9; ++row)
        for (int32_t sign : {-1, 1})
            for (int32_t k = 0; k < Math::Random(d.minCount, d.maxCount); ++k)
                Node_Position::SetPosition(Decorations()->Create(), sign * (d.space1 + k * d.space2), -50.0,
                                           22.0 - 28.0 * row);
}

void Plate::Create() {
    // The generator calls Create on every component in a pass even if only one still needs pieces,
    // so one that is far enough ahead leaves here without using up a step number.
    if (!State()) return;
    index += 1;
    if (index >= 10 && !controller->isSlopeMode && Math::Probably(35))
        CreateJumpDisk();
    else
        CreatePlate();
}

void Plate::CreateDesc() {
    const DecorationSettings& d = settings.decoration;
    if (!d.active) return;
    if (!decorations) {
        decorations = true;
        return;
    }
    for (int32_t sign : {-1, 1})
        for (int32_t k = 0; k < Math::Random(d.minCount, d.maxCount); ++k)
            Node_Position::SetPosition(Decorations()->Create(), sign * (d.space1 + k * d.space2), position.y,
                                       position.z);
    decorations = false;
}

// Each call from step 11 on lowers the counter, so a step may call this only once; a second call
// would shorten the cool-down.
bool Plate::DropTest() {
    if (index < 11) return false;
    const int32_t old = drop;
    drop = old - 1;
    return old < 0 && Math::Probably(10);
}

// The counter's revive offset is added because every Reset puts the cursor back to z 10. With an
// offset of 400 and a level distance of 1000, the end is reached from position.z 550 on.
bool Plate::ReachesEnd() const {
    const Counter* counter = controller->counter;
    return position.z + kFinishLookAhead + counter->values.charactorRevivePostionZ >= counter->values.levelDistance;
}

void Plate::CreateFinishPlate() {
    auto* plate = Take<Entities::FinishPlate>(controller->elements->finishPlate);
    Node_Scale::SetScale(plate, 10.0, settings.plate.size.y, 10.0);
    Node_Position::SetPosition(plate, position);
    plate->SetIndex(index);
    plate->SetSpeed(5.0);
}

void Plate::CreateJumpDisk() {
    const bool moving = isNewPlant && index > 20;
    Motion motion;
    motion.dir = Math::Random(0, 1);
    motion.time = Math::Random(1.0, 2.0);
    motion.shift = Math::Random(5, 10);
    const bool dropNow = DropTest();
    const float r = Math::Random(0.5, 1.0);
    bool end = finish;
    if (!end && ReachesEnd()) finish = end = true;
    if (settings.plate.active) {
        if (end) {
            CreateFinishPlate();
        } else {
            auto* disk = Take<Entities::JumpDisk>(controller->elements->jumpDisk);
            Node_Scale::SetScale(disk, r, 1.0, r);
            Node_Position::SetPosition(disk, position);
            disk->SetIndex(index);
            if (moving) Move(disk, motion);
        }
    }
    // The cursor moves on even when plates are switched off; otherwise State would stay true and
    // the generator would loop until its assertion fails. A disk of scale 0.5 adds 6 down and 5
    // forward.
    position.y -= 12.0f * r;
    position.z += 10.0f * r;
    CreateDesc();
    position.y -= settings.plate.space.y;
    position.z += settings.plate.space.z;
    if (dropNow) {
        drop = kDropCoolDown;
        position.y -= Math::Random(100.0, 300.0);
    }
    if (finish) position.y -= 10.0f;
}

void Plate::CreatePlate() {
    const PlateSettings& s = settings.plate;
    int32_t segments = 0;
    int32_t chains = 1;
    if (index <= 9) {
        segments = Math::Random(1, 2);
        if (segments == 2) chains = Math::Random(1, 3);
    } else {
        segments = Math::Random(3, 4);
    }
    // The first chain of a track is always three plates ending in a ramp and a pad.
    if (index == 1) {
        segments = 3;
        chains = 1;
    }
    const bool moving = isNewPlant && index > 20;
    Motion motion;
    motion.dir = Math::Random(0, 1);
    motion.time = Math::Random(1.0, 2.0);
    motion.shift = Math::Random(5, 10);
    const float offsetFactor = Math::Random(0.5, 1.0);
    const bool row = Math::Probably(20);
    // A drop is possible from step 11 on, where a step has a single chain, so the fall below is
    // applied once.
    const bool dropNow = DropTest();
    // A row chain carries lines of pickups on the plates after the first instead of a ramp or pad.
    const bool rowMode = row && segments == 4;

    for (int32_t c = 0; c < chains; ++c) {
        const int32_t width = moving ? Math::Random(4, 6) : 6;
        const Engine::Vec3 step(static_cast<float>(width), s.size.y * 10.0f, s.size.z * 12.0f);
        // Tested once per chain, so a chain never mixes ordinary and finish plates.
        if (!finish && ReachesEnd()) finish = true;
        for (int32_t j = 0; j < segments; ++j) {
            if (s.active) {
                if (finish) {
                    CreateFinishPlate();
                } else {
                    auto* plate = Take<Entities::Plate>(controller->elements->plate);
                    Node_Scale::SetScale(plate, static_cast<float>(width) / TrackGeometry::kPlateWidth, s.size.y, s.size.z);
                    Node_Position::SetPosition(plate, position);
                    plate->SetIndex(index);
                    if (moving) Move(plate, motion);
                    const bool last = j == segments - 1;
                    // A one-plate chain ends in this branch, so it gets no ramp, pad, pickup or
                    // sideways shift.
                    if (j == 0) {
                        plate->EnableColliders(segments);
                        const SpeedRule rule = kSpeeds[segments - 1];
                        plate->SetSpeed(static_cast<float>(Math::Min(index, 100)) * rule.k + rule.c);
                    } else {
                        plate->DisableColliders();
                        if (rowMode) {
                            const float x = Math::Random(-0.2, 0.2);
                            for (float z : {0.0f, 4.0f, 8.0f, 12.0f}) {
                                // The last plate takes only z 0 and 4, so a row chain carries 4 +
                                // 4 + 2 = 10 pickups.
                                if (last && z > 4.0f) break;
                                CreatePickup(plate, static_cast<float>(width), Engine::Vec3(x, 0.5f, z));
                            }
                        } else if (!dropNow) {
                            if (last) {
                                FinishChain(plate, segments, width, moving, offsetFactor);
                            } else if (j >= 2 && index >= 2 && Math::Probably(50)) {
                                // Only the third plate of a four-plate chain gets here. With a
                                // size.x of 6, x is drawn from -1.5 to 1.5 and divided by 6 to
                                // give a position in the plate's own space.
                                const float x = Math::Random(-0.5f * s.size.x + 1.5f, 0.5f * s.size.x - 1.5f);
                                CreatePickup(plate, static_cast<float>(width), Engine::Vec3(x / s.size.x, 0.5f, 6.0f));
                            }
                        }
                    }
                }
            }
            CreateDesc();
            position.y -= step.y;
            position.z += step.z;
        }
        position.y -= s.space.y;
        position.z += s.space.z;
        if (dropNow) {
            drop = kDropCoolDown;
            position.y -= Math::Random(100.0, 300.0);
        }
        if (finish) {
            position.y -= 10.0f;
            break;
        }
    }
}

// Runs after the plate is placed and set moving, because it changes position.x, which both of
// those read.
void Plate::FinishChain(Entities::Plate* plate, int32_t segments, int32_t width, bool moving, float offsetFactor) {
    const float space = settings.plate.space.x;
    if (index == 1 || Math::Probably(40)) {
        Entities::Trampoline* trampoline = plate->trampoline;
        trampoline->Create(true);
        Node_Scale::SetScaleX(trampoline->element, 2.0 / width);
        Node_Size::SetSize(trampoline->element, width * 0.5, 1.0);
        // A moving chain may carry its ramp at the start of the last plate, and then gets no boost
        // pad.
        if (moving && Math::Probably(50)) {
            Node_Position::SetPosition(trampoline, 0.0, 0.0, 0.0);
        } else {
            Node_Position::SetPosition(trampoline, 0.0, 0.0, kTrampolineZ);
            if (segments >= 2 && (index == 1 || Math::Probably(50))) plate->boost->Create(true);
        }
    } else if (Math::Probably(50)) {
        plate->boost->Create(true);
    }
    // The next chain starts beside this one, so the ball has to steer after each throw.
    const bool flip = Math::Probably(50);
    // With a space of 10 and m of 4, x below -6 goes right, x above 6 goes left and anything
    // between goes either way: -8 becomes -4, and 2 becomes 6 or -2.
    const float m = offsetFactor * static_cast<float>(width);
    if (position.x < m - space)
        position.x += m;
    else if (position.x > space - m)
        position.x -= m;
    else
        position.x = Math::Range(flip ? position.x - m : position.x + m, -space, space);
}

void Plate::CreatePickup(Entities::Plate* plate, float width, const Engine::Vec3& local) {
    const bool gift = controller->isChr;
    Node* pickup = (gift ? controller->elements->chrGift : controller->elements->coin)->Create();
    Node_Misc::SetParent(pickup, plate, false);
    Node_Position::SetPosition(pickup, local);
    // The pickup's own scale divided by the plate's, so gems look the same on every plate.
    const float k = gift ? 3.0f : 2.0f;
    const Engine::Vec3& size = settings.plate.size;
    Node_Scale::SetScale(pickup, k / (width / TrackGeometry::kPlateWidth), k / size.y, k / size.z);
}

// The plates of a chain share one motion, so they slide together. The y and z come from the
// cursor, so this has to run before the cursor moves on.
void Plate::Move(Node* piece, const Motion& motion) const {
    const float space = settings.plate.space.x;
    const float cx = Math::Range(position.x, -space, space);
    Node_Position::SetPositionX(piece, cx);
    // The piece swings to one side of its place and back, cut short at the corridor's edge: from x
    // 8 with a shift of 6 to the right, the target 14 becomes 10.
    const float target = motion.dir == 1 ? position.x + static_cast<float>(motion.shift)
                                         : position.x - static_cast<float>(motion.shift);
    piece->Sequence({Tweener_Move::Move(piece, motion.time, Math::Range(target, -space, space), position.y, position.z)
                         .SetEase(Engine::Ease::IN_OUT_SINE),
                     Tweener_Move::Move(piece, motion.time, cx, position.y, position.z).SetEase(Engine::Ease::IN_OUT_SINE),
                     Tweener_Misc::Loops(piece)});
}

Pool* Plate::Decorations() const { return controller->elements->Decoration(decorationsIndex); }

}  // namespace Kiv::Application::Generators

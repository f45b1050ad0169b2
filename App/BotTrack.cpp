/*
 * Flattens the live track elements into plain lists that the planner can scan without touching the
 * scene. Plates, finish plates and disks become landing pieces first; a second pass then hangs
 * trampolines and boost pads on the chains they lie over. Sorting comes last, because the
 * planner's flight scan stops at the first piece that starts too far ahead and its lose test
 * slides a window over the plates by z.
 */
#include "App/BotTrack.h"

#include <algorithm>

#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/Boost.h"
#include "Kiv/Application/Entities/FinishPlate.h"
#include "Kiv/Application/Entities/Plate.h"
#include "Kiv/Application/Entities/Trampoline.h"
#include "Kiv/Application/TrackGeometry.h"
#include "Kiv/Pool.h"

namespace App {

namespace {

using Kiv::Application::Entities::PlateBase;

using namespace Kiv::Application::TrackGeometry;

// A plate's length along the track per unit of its own length along the slope.
constexpr float kForwardPerLength = kStepForward / kStepLength;
constexpr float kRampReach = kRampLength * kForwardPerLength + kBallRadius;
constexpr float kPadForward = kPadCentre * kForwardPerLength;
constexpr float kPadReach = kPadLength * 0.5f * kForwardPerLength + kBallRadius;

bool Alive(const Kiv::Node* node) { return node != nullptr && node->states.create; }

// Returns false, leaving piece untouched, for a plate whose first collider is absent or disabled.
// The length runs along the slope, so it is scaled down to forward distance: a volume 10 long at
// scale 2 would span 16 if the ratio were 0.8.
bool Span(const PlateBase* plate, BotTrack::Kind kind, BotTrack::Piece& piece) {
    const Engine::BoxVolume* volume = plate->collider1;
    if (volume == nullptr || !volume->enabled) return false;
    const Engine::GameObject* object = plate->gameObject;
    const Engine::Vec3 start = object->WorldPosition();
    piece = BotTrack::Piece{};
    piece.kind = kind;
    piece.x = start.x;
    piece.half = kPlateWidth * 0.5f * object->localScale.x;
    piece.y = start.y;
    piece.zStart = start.z;
    piece.zEnd = start.z + volume->size.z * object->localScale.z * kForwardPerLength;
    piece.speed = static_cast<float>(plate->GetSpeed());
    return true;
}

// The chain a plate's trampoline or pad belongs to: same column, within its forward span.
BotTrack::Piece* ChainAt(std::vector<BotTrack::Piece>& pieces, float x, float z) {
    // The first match wins. The pointer goes into the vector, so it holds only until pieces grows
    // or is sorted.
    for (BotTrack::Piece& piece : pieces) {
        if (piece.kind == BotTrack::Kind::CHAIN && z >= piece.zStart - 1.0f && z <= piece.zEnd + 1.0f &&
            std::abs(piece.x - x) < 0.5f)
            return &piece;
    }
    return nullptr;
}

}  // namespace

void BotTrack::Capture(const Kiv::Application::Controller& controller) {
    const Kiv::Application::Elements& e = *controller.elements;
    pieces.clear();
    plates.clear();
    horizon = 0.0f;
    Piece piece;
    for (int32_t i = 0; i < e.plate->Count(); ++i) {
        const auto* plate = static_cast<const Kiv::Application::Entities::Plate*>(e.plate->Element(i));
        const Engine::Vec3 p = plate->gameObject->WorldPosition();
        // Added before the collider test, so a plate that yields no piece still counts in the lose
        // test.
        plates.push_back({p.y, p.z});
        if (Span(plate, Kind::CHAIN, piece)) pieces.push_back(piece);
    }
    for (int32_t i = 0; i < e.finishPlate->Count(); ++i) {
        const auto* plate = static_cast<const PlateBase*>(e.finishPlate->Element(i));
        const Engine::Vec3 p = plate->gameObject->WorldPosition();
        plates.push_back({p.y, p.z});
        if (Span(plate, Kind::FINISH, piece)) pieces.push_back(piece);
    }
    for (int32_t i = 0; i < e.jumpDisk->Count(); ++i) {
        const Engine::GameObject* object = e.jumpDisk->Element(i)->gameObject;
        const Engine::Vec3 p = object->WorldPosition();
        piece = Piece{};
        piece.kind = Kind::DISK;
        piece.x = p.x;
        // The scale is the full width: a scale of 6 gives a half of 3, and a z span from 3 before
        // the centre to 3 past it.
        piece.half = 0.5f * object->localScale.x;
        piece.y = p.y;
        piece.zStart = p.z - piece.half;
        piece.zEnd = p.z + piece.half;
        pieces.push_back(piece);
    }
    // Trampolines and pads ride on the chain's later plates; give them to the chain.
    for (int32_t i = 0; i < e.plate->Count(); ++i) {
        // Needs the chain pieces from the first pass; a trampoline or pad with no chain under it
        // is dropped.
        const auto* plate = static_cast<const Kiv::Application::Entities::Plate*>(e.plate->Element(i));
        const float scaleX = plate->gameObject->localScale.x;
        if (Alive(plate->trampoline)) {
            const Engine::Vec3 ramp = plate->trampoline->gameObject->WorldPosition();
            if (Piece* chain = ChainAt(pieces, ramp.x, ramp.z)) {
                chain->ramp = true;
                // The ball meets the ramp with its rim, so the throw point lies a ramp's forward
                // length plus one ball radius before the trampoline's position.
                chain->rampZ = ramp.z - kRampReach;
            }
        }
        if (Alive(plate->boost)) {
            const Engine::Vec3 pad = plate->gameObject->WorldPosition();
            // The pad has no position of its own here: its centre is taken a fixed forward
            // distance from its plate's origin, and its bounds are widened by the ball's radius.
            if (Piece* chain = ChainAt(pieces, pad.x, pad.z + kPadForward)) {
                chain->pad = true;
                chain->padStart = pad.z + kPadForward - kPadReach;
                chain->padEnd = pad.z + kPadForward + kPadReach;
                chain->padHalf = kPadWidth * 0.5f * scaleX + kBallRadius;
            }
        }
    }
    // Piece indices held in the planner's events and choices refer to this order, so they go stale
    // at the next capture.
    std::sort(pieces.begin(), pieces.end(), [](const Piece& a, const Piece& b) { return a.zStart < b.zStart; });
    // A simulated flight that passes this z without being lost counts as alive.
    for (const Piece& p : pieces) horizon = std::max(horizon, p.zEnd);
    platesByZ.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(plates.size()); ++i) platesByZ.push_back(i);
    std::sort(platesByZ.begin(), platesByZ.end(), [this](int32_t a, int32_t b) {
        const float za = plates[static_cast<std::size_t>(a)].z, zb = plates[static_cast<std::size_t>(b)].z;
        // Equal z falls back to the index, which keeps the order repeatable: z values 5, 2, 5 give
        // 1, 0, 2.
        return za != zb ? za < zb : a < b;
    });
}

}  // namespace App

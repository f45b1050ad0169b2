#include "App/BotPlanner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "Kiv/Application/TrackGeometry.h"
#include "Kiv/Application/Entities/Character.h"
#include "Kiv/Application/Entities/LoseTest.h"

namespace App {

namespace {

using Piece = BotTrack::Piece;
using Kind = BotTrack::Kind;

constexpr float kFrame = 1.0f / 60.0f;
// The longest flight followed: a thrown ball over a big drop comes down within this.
constexpr int32_t kMaxFlightFrames = 480;
constexpr int32_t kMaxRollFrames = 600;
// A glide to a new x takes five frames, and one more for the drag to arrive.
constexpr float kSteerTime = 6.0f * kFrame;
// The ball's centre rides this far above a chain's surface line; a falling ball is found in
// the chain's trigger (its top 1 above the line, met by the ball's rim, seen after a physics
// step) at about kLandHeight, and on a disk's top one radius above it.
constexpr float kRideHeight = 1.3f;
constexpr float kLandHeight = 1.5f;
// The slope's upward normal in (y, z).
constexpr float kNormalY = Kiv::Application::TrackGeometry::kStepForward / Kiv::Application::TrackGeometry::kStepLength;
constexpr float kNormalZ = Kiv::Application::TrackGeometry::kStepDrop / Kiv::Application::TrackGeometry::kStepLength;
constexpr float kBallRadius = Kiv::Application::TrackGeometry::kBallRadius;
// A trampoline's full forward push, as the ball takes it, and a jump disk's throw.
constexpr auto kTrampolinePush = static_cast<float>(Kiv::Application::Entities::Character::kTrampolinePush);
constexpr float kDiskThrow = 120.0f;
// A disk throws a ball whose centre comes down this far past its edge; further out the rim
// only grazes the side and the ball falls on.
constexpr float kDiskRim = 0.3f;
// Where a ball steering off a chain's side goes, beyond its edge.
constexpr float kOffSide = 2.0f;
// Roll's leaving point for a ball that rides the chain to its end or its trampoline.
constexpr float kRideToEnd = INFINITY;

// Off the side with more room in the corridor.
float OffSide(const Piece& piece) { return piece.x + (piece.x >= 0.0f ? -1.0f : 1.0f) * (piece.half + kOffSide); }

float Push(float trampoline) { return kTrampolinePush * std::clamp(trampoline, 0.0f, 1.0f); }

template <typename Outcome>
bool Better(const Outcome& a, const Outcome& b) {
    if (a.alive != b.alive) return a.alive;
    return a.alive ? a.slack > b.slack : a.seconds > b.seconds;
}

template <typename Outcome>
bool Enough(const Outcome& o, float enough) {
    return o.alive && o.slack >= enough;
}

// The x range the ball can come down in on a piece (a disk is hit by the ball's rim).
float Reach(const Piece& piece) { return piece.kind == Kind::DISK ? piece.half + 0.5f : piece.half - 0.3f; }

// The x range the ball must keep out of to pass a piece by.
float Clearance(const Piece& piece) { return piece.half + kBallRadius + 0.2f; }

// How far along the track a landing at z is from the piece's nearer end: room for the model's
// error in where the ball comes down.
float Room(const Piece& piece, float z) {
    if (piece.kind == Kind::FINISH) return INFINITY;
    if (piece.kind == Kind::DISK) return std::min(z - piece.zStart, piece.zEnd - z) + kDiskRim;
    return std::min(z - piece.zStart, piece.zEnd - z);
}

}  // namespace

void BotPlanner::Air(BotBall& ball) const {
    ball.z += (ball.speed + Push(ball.trampoline)) * kFrame;
    ball.vy += rules.gravity * kFrame;
    ball.y += ball.vy * kFrame;
    ball.trampoline -= 0.01f;
    ball.speed = std::max(rules.speedMin, ball.speed - rules.speedDecrease);
}

namespace {

// The plates near a ball that only moves forward, for the lose test: a window over the plates
// ordered by z (with a unit of slack over the test's reach, for rounding) that slides with the
// ball, its plates kept in track order. Feeding them gives exactly the outcome of feeding every
// plate, since no other plate is within reach.
class NearPlates {
public:
    explicit NearPlates(const BotTrack& track) : track(track) {}

    bool Fallen(float y, float z) {
        using Kiv::Application::Entities::LoseTest;
        const std::vector<int32_t>& order = track.platesByZ;
        const auto n = static_cast<int32_t>(order.size());
        bool changed = false;
        while (high < n && PlateZ(order[static_cast<size_t>(high)]) <= z + LoseTest::kReach + 1.0f) {
            ++high;
            changed = true;
        }
        while (low < high && PlateZ(order[static_cast<size_t>(low)]) < z - LoseTest::kReach - 1.0f) {
            ++low;
            changed = true;
        }
        if (changed) Refill();
        LoseTest test(y, z);
        if (overflow) {
            for (const BotTrack::Plate& plate : track.plates) test.Plate(plate.y, plate.z);
        } else {
            for (std::size_t i = 0; i < count; ++i) {
                const BotTrack::Plate& plate = track.plates[static_cast<size_t>(near[i])];
                test.Plate(plate.y, plate.z);
            }
        }
        return test.Fallen();
    }

private:
    float PlateZ(int32_t index) const { return track.plates[static_cast<size_t>(index)].z; }

    void Refill() {
        count = static_cast<std::size_t>(high - low);
        overflow = count > near.size();
        if (overflow) return;
        for (std::size_t i = 0; i < count; ++i) near[i] = track.platesByZ[static_cast<size_t>(low) + i];
        std::sort(near.begin(), near.begin() + static_cast<std::ptrdiff_t>(count));
    }

    const BotTrack& track;
    int32_t low = 0, high = 0;
    std::array<int32_t, 64> near{};
    std::size_t count = 0;
    bool overflow = false;
};

}  // namespace

void BotPlanner::Fly(const BotBall& start, Flight& flight) const {
    flight.count = 0;
    BotBall ball = start;
    float t = 0.0f;
    // The ball only moves forward, so a piece ending behind it stays behind: the scan starts past
    // the leading run of such pieces.
    int32_t first = 0;
    NearPlates plates(*track);
    const auto pieceCount = static_cast<int32_t>(track->pieces.size());
    for (int32_t frame = 0; frame < kMaxFlightFrames; ++frame) {
        const BotBall before = ball;
        Air(ball);
        t += kFrame;
        while (first < pieceCount && track->pieces[static_cast<size_t>(first)].zEnd < before.z - 1.0f) ++first;
        for (int32_t i = first; i < pieceCount; ++i) {
            const Piece& piece = track->pieces[static_cast<size_t>(i)];
            if (piece.zStart > ball.z + 1.0f) break;
            if (piece.zEnd < before.z - 1.0f) continue;
            const float lift = piece.kind == Kind::DISK ? kBallRadius : kLandHeight;
            const float above = before.y - (piece.SurfaceAt(before.z) + lift);
            const float below = ball.y - (piece.SurfaceAt(ball.z) + lift);
            if (above <= 0.0f || below > 0.0f) continue;
            const float f = above / (above - below);
            const float z = before.z + f * (ball.z - before.z);
            // The ball's rim reaches past a disk's edge and past the far end of a chain's trigger.
            const float slack = piece.kind == Kind::DISK ? kDiskRim : 0.0f;
            const float reach = piece.kind == Kind::DISK ? kDiskRim : 1.0f;
            if (z < piece.zStart - slack || z > piece.zEnd + reach || flight.count == kMaxEvents) continue;
            BotBall at = ball;
            at.z = z;
            at.y = piece.SurfaceAt(z) + lift;
            at.vy = before.vy + f * (ball.vy - before.vy);
            flight.events[static_cast<size_t>(flight.count++)] = Event{i, t - (1.0f - f) * kFrame, at};
        }
        if (plates.Fallen(ball.y, ball.z)) {
            flight.end = Outcome{false, t};
            return;
        }
        if (ball.z > track->horizon) break;
    }
    flight.end = Outcome{true, t};
}

float BotPlanner::Roll(const Piece& piece, BotBall& ball, float leaveZ, bool landing) const {
    bool padTaken = !landing && ball.z >= piece.padStart;
    if (landing) {
        ball.speed = piece.speed;
        ball.boost = false;
    }
    float t = 0.0f;
    for (int32_t frame = 0; frame < kMaxRollFrames; ++frame) {
        const float forward = ball.speed + Push(ball.trampoline);
        // The slope takes away the part of the fall that goes into it: a ball that came down
        // hard keeps falling fast for a few frames before it runs along the surface.
        const float into = ball.vy * kNormalY + forward * kNormalZ;
        if (into < 0.0f) ball.vy -= into * kNormalY;
        if (piece.pad && !padTaken && ball.z >= piece.padStart && ball.z <= piece.padEnd &&
            std::abs(ball.x - piece.x) <= piece.padHalf) {
            padTaken = true;
            ball.speed += 20.0f;
            ball.boost = true;
        }
        const bool thrown = piece.ramp && ball.z >= piece.rampZ && leaveZ > piece.rampZ;
        if (thrown || ball.z >= piece.zEnd || ball.z >= leaveZ) {
            ball.y = piece.SurfaceAt(ball.z) + kRideHeight;
            if (thrown) {
                if (ball.boost) ball.speed += 10.0f;
                ball.vy += ball.speed * ball.speed / 100.0f;
                ball.speed = 0.0f;
                ball.trampoline = 1.0f;
            }
            return t;
        }
        ball.z += forward * kFrame;
        ball.vy += rules.gravity * kFrame;
        ball.trampoline -= 0.01f;
        t += kFrame;
    }
    return t;
}

bool BotPlanner::Feasible(const BotBall& ball, const Flight& flight, int32_t k) const {
    const Event& target = flight.events[static_cast<size_t>(k)];
    const Piece& pk = track->pieces[static_cast<size_t>(target.piece)];
    if (target.t < kSteerTime && std::abs(ball.x - pk.x) > Reach(pk)) return false;
    for (int32_t j = 0; j < k; ++j) {
        const Event& passed = flight.events[static_cast<size_t>(j)];
        const Piece& pj = track->pieces[static_cast<size_t>(passed.piece)];
        if (passed.t < kSteerTime && std::abs(ball.x - pj.x) < Clearance(pj)) return false;
        // Too little time between the two to move across: some x must be over k and clear of j.
        const bool inside = pk.x - Reach(pk) >= pj.x - Clearance(pj) && pk.x + Reach(pk) <= pj.x + Clearance(pj);
        if (target.t - passed.t < kSteerTime && inside) return false;
    }
    return true;
}

BotPlanner::Outcome BotPlanner::Explore(const BotBall& ball, int32_t depth, float t0) {
    if (depth == 0) return Outcome{true, t0};
    if (++flights > kBudget) return Outcome{false, t0};
    Flight flight;
    Fly(ball, flight);
    Outcome best{flight.end.alive, t0 + flight.end.seconds};
    if (best.alive) return best;
    for (int32_t k = 0; k < flight.count; ++k) {
        if (!Feasible(ball, flight, k)) continue;
        const Outcome o = Land(flight.events[static_cast<size_t>(k)], depth, t0);
        if (Better(o, best)) best = o;
        if (Enough(best, kEnoughSlack)) break;
    }
    return best;
}

BotPlanner::Outcome BotPlanner::Land(const Event& event, int32_t depth, float t0) {
    const Piece& piece = track->pieces[static_cast<size_t>(event.piece)];
    const float t = t0 + event.t;
    if (piece.kind == Kind::FINISH) return Outcome{true, t};
    BotBall ball = event.at;
    ball.x = piece.x;
    Outcome o;
    if (piece.kind == Kind::DISK) {
        ball.vy = kDiskThrow;
        o = Explore(ball, depth - 1, t);
    } else {
        o = Ride(piece, ball, depth, t, ball.z + piece.speed * kSteerTime, true);
    }
    o.slack = std::min(o.slack, Room(piece, event.at.z));
    return o;
}

BotPlanner::Outcome BotPlanner::Ride(const Piece& piece, const BotBall& ball, int32_t depth, float t0, float from,
                                     bool landing) {
    // Ride to the end first, then try steering off the side ever earlier (finely for the
    // decision at hand, coarsely further ahead).
    const float step = depth >= kDepth ? 4.0f : 8.0f;
    Outcome best{false, t0};
    for (int32_t i = 0;; ++i) {
        const float leaveZ = i == 0 ? kRideToEnd : piece.zEnd - step * static_cast<float>(i);
        if (leaveZ <= from) break;
        BotBall b = ball;
        if (i > 0) b.x = OffSide(piece);
        const float ridden = Roll(piece, b, leaveZ, landing);
        const Outcome o = Explore(b, depth - 1, t0 + ridden);
        if (Better(o, best)) best = o;
        if (Enough(best, kEnoughSlack) || flights > kBudget) break;
    }
    return best;
}

float BotPlanner::AimAt(const Flight& flight, int32_t k) const {
    const Event& target = flight.events[static_cast<size_t>(k)];
    const Piece& pk = track->pieces[static_cast<size_t>(target.piece)];
    // The x over piece k farthest from the pieces passed on the way, preferring the middle.
    float bestX = pk.x;
    float bestScore = -1e9f;
    const int32_t spread = pk.kind == Kind::DISK ? 0 : 4;
    for (int32_t s = -spread; s <= spread; ++s) {
        const float x = pk.x + Reach(pk) * 0.25f * static_cast<float>(s);
        float clear = 1e9f;
        for (int32_t j = 0; j < k; ++j) {
            const Piece& pj = track->pieces[static_cast<size_t>(flight.events[static_cast<size_t>(j)].piece)];
            clear = std::min(clear, std::abs(x - pj.x) - Clearance(pj));
        }
        const float score = std::min(clear, 0.0f) * 10.0f - std::abs(x - pk.x);
        if (score > bestScore) {
            bestScore = score;
            bestX = x;
        }
    }
    // Over a piece met first: step aside until the ball has passed it (there is time to come
    // back, or the choice would not be feasible).
    for (int32_t j = 0; j < k; ++j) {
        const Piece& pj = track->pieces[static_cast<size_t>(flight.events[static_cast<size_t>(j)].piece)];
        const float side = Clearance(pj) + 0.3f;
        if (std::abs(bestX - pj.x) >= side) continue;
        const float left = pj.x - side;
        const float right = pj.x + side;
        const bool goLeft =
            right > rules.reachX || (left >= -rules.reachX && std::abs(left - pk.x) <= std::abs(right - pk.x));
        return goLeft ? left : right;
    }
    return bestX;
}

BotPlanner::Choice BotPlanner::InAir(const BotTrack& world, const BotBall& ball) {
    track = &world;
    flights = 0;
    Flight flight;
    Fly(ball, flight);
    Choice choice;
    choice.x = ball.x;
    Outcome best = flight.end;
    for (int32_t k = 0; k < flight.count; ++k) {
        if (!Feasible(ball, flight, k)) continue;
        const Outcome o = Land(flight.events[static_cast<size_t>(k)], kDepth, 0.0f);
        if (choice.piece < 0 || Better(o, best)) {
            best = o;
            choice.piece = flight.events[static_cast<size_t>(k)].piece;
            choice.x = AimAt(flight, k);
        }
        if (Enough(best, kEnoughSlack)) break;
    }
    choice.safe = best.alive;
    return choice;
}

BotPlanner::Choice BotPlanner::OnChain(const BotTrack& world, const BotBall& ball, int32_t chain) {
    track = &world;
    flights = 0;
    const Piece& piece = world.pieces[static_cast<size_t>(chain)];
    Choice choice;
    choice.piece = chain;
    choice.x = piece.x;
    // Staying on: ride to the end, or steer off somewhere later on.
    const float lead = (ball.speed + Push(ball.trampoline)) * kSteerTime;
    const Outcome stay = Ride(piece, ball, kDepth + 1, 0.0f, ball.z + 2.0f * lead, false);
    choice.safe = stay.alive;
    if (Enough(stay, kEnoughSlack)) return choice;
    BotBall off = ball;
    off.x = OffSide(piece);
    const float ridden = Roll(piece, off, ball.z + lead, false);
    const Outcome now = Explore(off, kDepth, ridden);
    if (Better(now, stay)) {
        choice.leave = true;
        choice.x = off.x;
        choice.safe = now.alive;
    }
    return choice;
}

}  // namespace App

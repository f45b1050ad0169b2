#pragma once

#include <array>
#include <cmath>
#include <cstdint>

#include "App/BotTrack.h"

namespace App {

/// The ball as the bot's model follows it: where it is, its fall and its forward drive.
struct BotBall {
    float x = 0.0f, y = 0.0f, z = 0.0f;
    /// Vertical velocity, units per second.
    float vy = 0.0f;
    /// The forward speed the game keeps, and the fading trampoline push weight.
    float speed = 0.0f;
    float trampoline = 0.0f;
    /// A boost pad was taken since the last landing.
    bool boost = false;
};

/// The rules of the ball's motion that the model follows.
struct BotRules {
    float gravity = -100.0f;
    float speedMin = 30.0f;
    /// Forward speed lost per frame in the air.
    float speedDecrease = 0.1f;
    /// The ball's x stays within this of the track's axis.
    float reachX = 12.0f;
};

/// Looks a few landings ahead along the track: for the ball in the air, which piece to come
/// down on (skipping the ones that lead nowhere); for the ball on a chain, whether to steer off
/// its side now rather than ride it to its end. It plays the ball's flight, rolls, trampoline
/// throws, boost pads and jump disks frame by frame in a simplified model. Of the choices that
/// stay clear of the lose test it keeps the one with the most room for the model's error (the
/// least distance, over its landings, from a landing point to the piece's ends); when every
/// choice loses, the one that lasts longest.
class BotPlanner {
public:
    /// What to do this frame.
    struct Choice {
        /// The piece to come down on (in the air) or being ridden (on a chain); -1 for none.
        int32_t piece = -1;
        /// Steer off the ridden chain's side now.
        bool leave = false;
        /// The x the ball should be at.
        float x = 0.0f;
        /// The plan keeps the ball in play as far as the model looks.
        bool safe = false;
    };

    /// Landings looked ahead.
    static constexpr int32_t kDepth = 4;
    /// Simulated flights one decision may cost.
    static constexpr int32_t kBudget = 2000;

    explicit BotPlanner(const BotRules& rules) : rules(rules) {}

    Choice InAir(const BotTrack& track, const BotBall& ball);
    Choice OnChain(const BotTrack& track, const BotBall& ball, int32_t chain);

private:
    struct Outcome {
        bool alive = false;
        /// Seconds until the ball is lost (for a plan that loses).
        float seconds = 0.0f;
        /// The least room, over the plan's landings, between a landing point and its piece's end.
        float slack = INFINITY;
    };
    /// A plan with this much room at every landing is taken without looking for a better one.
    static constexpr float kEnoughSlack = 4.0f;
    /// The ball's flight meeting a piece's surface.
    struct Event {
        int32_t piece;
        float t;
        BotBall at;
    };
    static constexpr int32_t kMaxEvents = 6;
    struct Flight {
        std::array<Event, kMaxEvents> events;
        int32_t count = 0;
        Outcome end;
    };

    void Fly(const BotBall& ball, Flight& flight) const;
    /// Rides chain `piece` from `ball` until it leaves at `leaveZ` (infinity: at its end or its
    /// trampoline); `landing` gives the ball the chain's speed. Returns the seconds ridden.
    float Roll(const BotTrack::Piece& piece, BotBall& ball, float leaveZ, bool landing) const;
    Outcome Explore(const BotBall& ball, int32_t depth, float t0);
    Outcome Land(const Event& event, int32_t depth, float t0);
    /// The best way to ride a chain, trying leaving points after `from`.
    Outcome Ride(const BotTrack::Piece& piece, const BotBall& ball, int32_t depth, float t0, float from, bool landing);
    bool Feasible(const BotBall& ball, const Flight& flight, int32_t k) const;
    /// An x over piece k that stays clear of the pieces met before it.
    float AimAt(const Flight& flight, int32_t k) const;
    void Air(BotBall& ball) const;

    BotRules rules;
    const BotTrack* track = nullptr;
    int32_t flights = 0;
};

}  // namespace App

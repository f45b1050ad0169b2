#pragma once

#include "App/BotPlanner.h"
#include "App/BotTrack.h"

namespace App {

class Game;

/// Plays the game through the same pointer a player uses: in GAME it keeps a finger on the
/// touch surface and drags it so the ball glides over the piece its planner chose to land on
/// next, or off the side of the chain it rides when riding on would lose. It draws no random
/// numbers, so a seeded run stays repeatable.
class AutoplayBot {
public:
    explicit AutoplayBot(Game& game);

    /// One frame's steering, before the frame runs.
    void Steer();
    /// Lifts the finger (the bot was switched off).
    void Release();

private:
    /// This frame's choice for the ball as it is now.
    BotPlanner::Choice Decide();
    void Press(float pixelX);
    void Drag(float pixelX);

    Game& game;
    BotTrack track;
    BotPlanner planner;
    bool down = false;
    /// The ball's x that the finger's current press is anchored to (the steering's `position`).
    float anchor = 0.0f;
    /// A chain the ball is steering off: it keeps going to `x` until clear of the chain's side,
    /// so a ball on the edge is not planned as if already in the air (and steered back over it).
    struct Leaving {
        bool active = false;
        BotTrack::Piece chain;
        float x = 0.0f;
    } leaving;
};

}  // namespace App

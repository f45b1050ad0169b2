#pragma once

#include <vector>

#include "Engine/Core/MathTypes.h"

namespace App {

class Game;

/// Plays the game through the same pointer a player uses: in GAME it keeps a finger on the
/// touch surface and drags it so the ball glides over the middle of the chain it will land on
/// next. It draws no random numbers, so a seeded run stays repeatable.
class AutoplayBot {
public:
    /// A run of plates the ball can land on, in world space.
    struct Chain {
        float x, yStart, zStart, zEnd;
    };

    explicit AutoplayBot(Game& game) : game(game) { chains.reserve(64); }

    /// One frame's steering, before the frame runs.
    void Steer();
    /// Lifts the finger (the bot was switched off).
    void Release();

private:
    /// The x the ball should be over: the middle of the chain its flight meets first.
    bool TargetX(float& x) const;
    void Press(float pixelX);
    void Drag(float pixelX);

    Game& game;
    mutable std::vector<Chain> chains;
    bool down = false;
    /// The ball's x that the finger's current press is anchored to (the steering's `position`).
    float anchor = 0.0f;
};

}  // namespace App

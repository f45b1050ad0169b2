#include <gtest/gtest.h>

#include <cmath>

#include "App/BotPlanner.h"
#include "App/BotTrack.h"

namespace {

App::BotTrack::Piece Chain(float x, float y, float zStart, float zEnd) {
    App::BotTrack::Piece piece;
    piece.x = x;
    piece.y = y;
    piece.zStart = zStart;
    piece.zEnd = zEnd;
    piece.speed = 50.0f;
    return piece;
}

}  // namespace

TEST(BotPlanner, PrefersTheLandingWithRoomOverTheFirstThatSurvives) {
    // A ball flying forward at 30 from the origin meets chain A one unit before its far end, then
    // chain B in its middle. Both lead on (no plate is near enough for the lose test), so the
    // landing far from B's ends must win: one unit of error on A and the ball misses it.
    App::BotTrack track;
    track.pieces.push_back(Chain(0.0f, -5.72f, 0.0f, 20.0f));
    track.pieces.push_back(Chain(8.0f, -97.33f, 25.0f, 65.0f));
    track.horizon = 65.0f;
    App::BotBall ball;
    ball.speed = 30.0f;

    App::BotPlanner planner{App::BotRules{}};
    const App::BotPlanner::Choice choice = planner.InAir(track, ball);
    EXPECT_TRUE(choice.safe);
    EXPECT_EQ(choice.piece, 1);
    EXPECT_NEAR(choice.x, 8.0f, 2.7f) << "the ball steers over chain B";
    EXPECT_GT(std::abs(choice.x), 4.0f) << "and clear of chain A, which it passes over";
}

#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Input/PointerReceiver.h"
#include "Kiv/Entity.h"

namespace Kiv::Application {

/// Steers the ball sideways from a horizontal drag and moves the camera rig after it. Touching
/// down anchors the ball's x to the finger; dragging moves the target by the drag distance in
/// pixels over `scale`, and the ball glides there in `factor` frames. The first touch on the
/// ready screen also starts the game. Its node colour carries the world's colour scheme.
class Control : public Entity, public Engine::TouchReceiver {
public:
    /// A touch began in READY or GAME and has not ended.
    bool bind = false;
    /// The ball is gliding towards the target.
    bool state = false;
    /// The target lies to the right (+x) of the ball.
    bool direction = false;
    /// The ball's (x, y) when the target was set; the target once reached.
    Engine::Vec2 start{0.0f};
    Engine::Vec2 finish{0.0f};
    /// The target (x, 0).
    Engine::Vec2 current{0.0f};
    /// x covered per gliding frame.
    float step = 0.0f;
    /// The target x that matches the screen's horizontal centre for this touch.
    float position = 0.0f;
    /// Signed x still to glide; moves towards 0.
    float destination = 0.0f;

    // Tuning, set in the scene description.
    /// Screen pixels per world unit of drag.
    float scale = 1.0f;
    /// Frames a glide takes.
    float factor = 1.0f;
    /// Limit of the camera rig's |x|.
    float cameraPositionRange = 0.0f;
    /// Share of the ball's x the camera rig follows.
    float cameraPositionFactor = 0.0f;
    /// Limit of the ball's |x|.
    float elementPositionRange = 0.0f;

    /// The full-screen touch surface.
    void OnTouchDown(const Engine::PointerEvent&) override { OnPointerDown(); }
    void OnTouchMove(const Engine::PointerEvent&) override { OnPointerMove(); }
    void OnTouchUp(const Engine::PointerEvent&) override { OnPointerUp(); }

    /// In READY hides the ready screen and starts the game; in READY or GAME anchors steering.
    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnPointerMove();
    /// Sets a new target from the pointer (GAME, touch held, ball alive).
    virtual void OnPointerUpdate();
    virtual void OnMenu();
    virtual void OnFinish();
    /// Also on a win.
    virtual void OnLose();
    /// Ends the touch; a glide still running stops on the next UpdateGame.
    virtual void Reset();
    virtual void UpdateMenu();
    /// One gliding step; places the ball and the camera rig. Every GAME frame, and once on pause.
    virtual void UpdateGame();

private:
    // (pointer x - half the screen width) / scale: the drag from the centre in world units.
    float PointerOffset() const;
};

}  // namespace Kiv::Application

/*
 * Turns drag, wheel and frame events into calls on a ScrollMotion and writes the position it
 * returns to the content's y. A drag or wheel turn starts from where the content is now, so moves
 * made by other code are picked up.
 */
#include "Kiv/ScrollView.h"

#include "Kiv/Node.h"
#include "Kiv/Node_Position.h"
#include "Kiv/Platform/Application.h"

namespace Kiv {

float ScrollView::Current() const { return content != nullptr ? Node_Position::GetPositionY(content) : 0.0f; }

void ScrollView::Apply(float y) {
    if (content != nullptr) Node_Position::SetPositionY(content, y);
}

void ScrollView::OnDragBegin(const Engine::PointerEvent& event) {
    // The finger takes the list over from any animation moving it.
    if (content != nullptr) content->StopTweens(false);
    motion.Press(Current());
    lastPointerY = event.canvas.y;
    sinceMove = 0.0f;
}

void ScrollView::OnDrag(const Engine::PointerEvent& event) {
    Apply(motion.Drag(event.canvas.y - lastPointerY, sinceMove));
    lastPointerY = event.canvas.y;
    sinceMove = 0.0f;
}

void ScrollView::OnDragEnd(const Engine::PointerEvent& event) {
    // Read before the last OnDrag, which zeroes sinceMove; otherwise a finger that had rested
    // would still throw the list.
    const float idle = sinceMove;
    if (event.canvas.y != lastPointerY) OnDrag(event);
    motion.Release(idle);
}

void ScrollView::OnWheel(float notches) {
    if (content != nullptr) content->StopTweens(false);
    Apply(motion.Wheel(Current(), notches));
}

void ScrollView::Tick() {
    const float dt = Platform::Application::DeltaTime();
    // Time builds up per frame, so a second drag event within one frame passes 0 and leaves the
    // speed unchanged.
    sinceMove += dt;
    if (motion.Gliding()) Apply(motion.Step(dt));
}

}  // namespace Kiv

#pragma once

#include <vector>

#include "Engine/Input/PointerReceiver.h"
#include "Engine/Render/Canvas.h"

namespace Engine {

class Behaviour;
class DragReceiver;
class GameObject;
class Scene;

/// Delivers the pointer to the UI. The target under the pointer is the top-most (drawn last)
/// hit-testable UI object: one with a UIButton or a UiBlocker part, or with an enabled Image
/// that is a raycast target, whose CanvasGroups up the tree all block raycasts. Its entries go to the
/// PointerReceiver behaviours of the nearest object, from the target up, that has any (an
/// icon inside a button presses the button); a target without one still swallows the pointer.
/// Whether a button is interactable is its own business: a non-interactable button still gets
/// press and release. A press that no UI object takes goes to the full-screen touch surface
/// (every live TouchReceiver behaviour) as down, move and up until released; objects carrying
/// a TouchReceiver are never UI targets themselves.
class PointerRouter {
public:
    explicit PointerRouter(const Scene& scene) : scene(scene) {}

    /// The canvas the pointer positions refer to (the window's, each frame).
    void SetCanvas(const Canvas& value) { canvas = value; }
    const Canvas& GetCanvas() const { return canvas; }

    /// A mouse button or a finger went down, moved, or came up at `pixels`.
    void Down(const Vec2& pixels, bool touch);
    void Move(const Vec2& pixels, bool touch);
    void Up(const Vec2& pixels, bool touch);
    /// The mouse wheel at `pixels`: to the nearest DragReceiver at or above the target there.
    void Wheel(const Vec2& pixels, float notches);

    /// How far (canvas units) a press travels before it becomes a drag of the DragReceiver
    /// around it; the button pressed is then released without a click.
    static constexpr float kDragThreshold = 24.0f;

    /// The touch surface alone, bypassing the UI (keyboard steering drags it).
    void SurfaceDown(const Vec2& pixels);
    void SurfaceMove(const Vec2& pixels);
    void SurfaceUp(const Vec2& pixels);

    /// A whole press (enter, down, up, click) on the focused button when it is still a target
    /// on screen, otherwise on the top-most shown UIButton marked isDefault; false when there
    /// is neither.
    bool PressFocused();
    /// Moves the keyboard focus to the next button a tap could reach (top-most at its centre),
    /// in drawing order, wrapping round; the button gains the pointer's enter and the one left
    /// its exit, so it shows its hover look. False when no button is reachable.
    bool FocusNext();
    /// As FocusNext, backwards; with no focus yet it goes to the last button.
    bool FocusPrevious();

    /// The top-most hit-testable UI object at the canvas point; null when none.
    GameObject* HitTest(const Vec2& canvasPoint) const;
    /// The object that takes the entries for a target: the target or its nearest ancestor with
    /// a PointerReceiver; null when none.
    static GameObject* ReceiverOf(GameObject* target);

    GameObject* Hovered() const { return hovered; }
    GameObject* Pressed() const { return pressed; }
    /// The keyboard's focus: set by FocusNext, dropped by a pointer press.
    GameObject* Focused() const { return focused; }
    bool SurfaceHeld() const { return surfaceHeld; }

private:
    PointerEvent Event(const Vec2& pixels) const;
    void HoverTo(GameObject* receiver, const PointerEvent& event);
    bool IsShownTarget(GameObject* object) const;
    static DragReceiver* DragReceiverOf(GameObject* target);
    /// The object's centre on the canvas.
    Vec2 CentreOf(GameObject& object) const;
    void SetFocus(GameObject* receiver);
    bool StepFocus(bool forward);

    template <typename Entry>
    static void Send(GameObject* receiver, Entry entry);
    template <typename Entry>
    void SendSurface(Entry entry);

    const Scene& scene;
    Canvas canvas;
    GameObject* hovered = nullptr;
    GameObject* pressed = nullptr;
    GameObject* focused = nullptr;
    // The last receiver a pointer press selected.
    GameObject* selected = nullptr;
    bool surfaceHeld = false;
    // The scrolling list under the press, where the press went down, and whether it drags.
    DragReceiver* dragCandidate = nullptr;
    PointerEvent pressEvent;
    bool dragging = false;
    // The touch surfaces among the scene's behaviours, found once each.
    struct Surface {
        Behaviour* behaviour;
        TouchReceiver* receiver;
    };
    std::vector<Surface> surfaces;
    std::size_t surfacesScanned = 0;
};

}  // namespace Engine

/*
 * Turns raw pointer positions into entries on scene objects. Each press is hit-tested once and
 * goes either to the touch surface or to a UI receiver, and Move and Up then follow the state that
 * Down left: surfaceHeld, dragCandidate, dragging and pressed. Hover and keyboard focus are
 * tracked apart but share the enter and exit entries, so the code compares the two before sending
 * either. The hit test and the keyboard searches rely on the same layout walk in drawing order,
 * with CanvasGroup blocking handed from parent to child.
 */
#include "Engine/Input/PointerRouter.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "Engine/Input/DragReceiver.h"

#include "Engine/Input/UIButton.h"
#include "Engine/Input/UiBlocker.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/UiLayout.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

namespace {

bool HasPart(const GameObject& object, auto predicate) {
    for (const auto& part : object.Parts())
        if (predicate(part.get())) return true;
    return false;
}

// A receiver that is not a Behaviour has no enabled flag and counts as live.
bool IsLiveReceiver(Component* part) {
    auto* behaviour = dynamic_cast<Behaviour*>(part);
    return dynamic_cast<PointerReceiver*>(part) != nullptr && (behaviour == nullptr || behaviour->enabled);
}

bool IsTouchReceiver(Component* part) { return dynamic_cast<TouchReceiver*>(part) != nullptr; }

// Hit-testable: a button, a covering panel, or an enabled image that takes raycasts; never the
// touch surface.
bool IsTarget(const GameObject& object) {
    // Tested first, because a touch surface that also has a raycast image would otherwise become a
    // target and swallow the presses meant for it.
    if (HasPart(object, IsTouchReceiver)) return false;
    if (object.Get<UIButton>() != nullptr || object.Get<UiBlocker>() != nullptr) return true;
    const auto* image = object.Get<Image>();
    return image != nullptr && image->enabled && image->raycastTarget;
}

// Raycasts reach an object only when every CanvasGroup from the top down to it blocks them.
bool BlocksRaycasts(const GameObject& object, bool parentBlocks) {
    // An object without a group passes its parent's answer on; once an ancestor says no, a group
    // further down cannot turn raycasts back on.
    const auto* group = object.Get<CanvasGroup>();
    return parentBlocks && (group == nullptr || group->blocksRaycasts);
}

}  // namespace

template <typename Entry>
void PointerRouter::Send(GameObject* receiver, Entry entry) {
    // Callers pass null for "nobody", such as hover leaving all objects. The live check below runs
    // just before each part's entry, so a part disabled by an earlier one is skipped.
    if (receiver == nullptr) return;
    for (const auto& part : receiver->Parts())
        if (IsLiveReceiver(part.get())) entry(*dynamic_cast<PointerReceiver*>(part.get()));
}

template <typename Entry>
void PointerRouter::SendSurface(Entry entry) {
    // Behaviours are only ever added, so the surfaces found so far stay; look at the new ones.
    const auto& behaviours = scene.Behaviours();
    // The index persists between calls: after 5 behaviours were scanned and 2 more added, only
    // indexes 5 and 6 are cast.
    for (; surfacesScanned < behaviours.size(); ++surfacesScanned)
        if (auto* surface = dynamic_cast<TouchReceiver*>(behaviours[surfacesScanned]))
            surfaces.push_back({behaviours[surfacesScanned], surface});
    // Liveness is asked at each delivery, so a surface switched off stays listed and receives
    // entries again once it is live.
    for (const Surface& s : surfaces)
        if (s.behaviour->IsLive()) entry(*s.receiver);
}

PointerEvent PointerRouter::Event(const Vec2& pixels) const { return PointerEvent{pixels, canvas.FromPixels(pixels)}; }

GameObject* PointerRouter::HitTest(const Vec2& canvasPoint) const {
    GameObject* top = nullptr;
    // The walk runs to its end and each match overwrites the last, which leaves the object drawn
    // last, the top-most one.
    UiLayout::Walk(scene, canvas, true, [&](GameObject& object, const UiPlacement& placed, bool blocks, bool& childBlocks) {
        childBlocks = BlocksRaycasts(object, blocks);
        if (childBlocks && IsTarget(object) && placed.Contains(canvasPoint)) top = &object;
        return true;
    });
    return top;
}

DragReceiver* PointerRouter::DragReceiverOf(GameObject* target) {
    // Searched separately from the press receiver: a button inside a scrolling list takes the
    // press while the list becomes the drag candidate.
    for (GameObject* object = target; object != nullptr; object = object->Parent()) {
        for (const auto& part : object->Parts()) {
            auto* behaviour = dynamic_cast<Behaviour*>(part.get());
            if (auto* drag = dynamic_cast<DragReceiver*>(part.get()); drag && (behaviour == nullptr || behaviour->IsLive()))
                return drag;
        }
    }
    return nullptr;
}

GameObject* PointerRouter::ReceiverOf(GameObject* target) {
    for (GameObject* object = target; object != nullptr; object = object->Parent())
        if (HasPart(*object, IsLiveReceiver)) return object;
    return nullptr;
}

void PointerRouter::HoverTo(GameObject* receiver, const PointerEvent& event) {
    // Moves within one receiver stop here, so it gets a single enter. The field changes before the
    // entries go out, so handlers already see the new hover.
    if (receiver == hovered) return;
    GameObject* left = hovered;
    hovered = receiver;
    Send(left, [&](PointerReceiver& r) { r.OnPointerExit(event); });
    Send(receiver, [&](PointerReceiver& r) { r.OnPointerEnter(event); });
}

void PointerRouter::Down(const Vec2& pixels, bool) {
    const PointerEvent event = Event(pixels);
    GameObject* target = HitTest(event.canvas);
    // Nothing in the UI was hit, so the surface owns the pointer until release, even if it later
    // passes over a button.
    if (target == nullptr) {
        dragCandidate = nullptr;
        dragging = false;
        HoverTo(nullptr, event);
        surfaceHeld = true;
        SendSurface([&](TouchReceiver& s) { s.OnTouchDown(event); });
        return;
    }
    // Null over a blocker with no receiver above it: the press is swallowed, with nothing pressed
    // and the surface not held.
    GameObject* receiver = ReceiverOf(target);
    dragCandidate = DragReceiverOf(target);
    pressEvent = event;
    dragging = false;
    // Hover moves before the focus is dropped, so a focused button under the pointer is already
    // the hovered one and SetFocus sends it no exit.
    HoverTo(receiver, event);
    pressed = receiver;
    Send(receiver, [&](PointerReceiver& r) { r.OnPointerDown(event); });
    // The pointer takes over from the keyboard: Enter goes back to the default button rather
    // than pressing again what was just tapped.
    SetFocus(nullptr);
    if (receiver != nullptr && receiver != selected) {
        selected = receiver;
        Send(receiver, [](PointerReceiver& r) { r.OnSelect(); });
    }
}

void PointerRouter::Move(const Vec2& pixels, bool touch) {
    const PointerEvent event = Event(pixels);
    if (surfaceHeld) {
        SendSurface([&](TouchReceiver& s) { s.OnTouchMove(event); });
        return;
    }
    if (dragging) {
        dragCandidate->OnDrag(event);
        return;
    }
    // Travel must exceed the threshold: from (100, 100) to (118, 124) is 30 units and starts a
    // drag, while exactly 24 does not.
    if (dragCandidate != nullptr && glm::distance(event.canvas, pressEvent.canvas) > kDragThreshold) {
        // The press becomes a drag: the button under it is let go and will not click.
        dragging = true;
        GameObject* released = pressed;
        pressed = nullptr;
        Send(released, [&](PointerReceiver& r) { r.OnPointerUp(event); });
        HoverTo(nullptr, event);
        // The drag starts at the press point and then moves to the current one, so the distance
        // covered before the threshold is not lost.
        dragCandidate->OnDragBegin(pressEvent);
        dragCandidate->OnDrag(event);
        return;
    }
    // A finger only hovers while it touches; the mouse hovers all the time.
    if (touch && pressed == nullptr) return;
    // Sliding off a pressed button ends its hover but leaves `pressed` set, so returning before
    // release still clicks.
    GameObject* target = HitTest(event.canvas);
    HoverTo(target != nullptr ? ReceiverOf(target) : nullptr, event);
}

void PointerRouter::Up(const Vec2& pixels, bool touch) {
    const PointerEvent event = Event(pixels);
    if (surfaceHeld) {
        surfaceHeld = false;
        SendSurface([&](TouchReceiver& s) { s.OnTouchUp(event); });
        return;
    }
    // Copied out so the drag state is already reset when OnDragEnd runs.
    DragReceiver* drag = dragging ? dragCandidate : nullptr;
    dragCandidate = nullptr;
    dragging = false;
    if (drag != nullptr) {
        drag->OnDragEnd(event);
        return;
    }
    // Found before OnPointerUp is sent, so what that handler shows or hides does not change
    // whether this release clicks.
    GameObject* target = HitTest(event.canvas);
    GameObject* under = target != nullptr ? ReceiverOf(target) : nullptr;
    GameObject* released = pressed;
    pressed = nullptr;
    Send(released, [&](PointerReceiver& r) { r.OnPointerUp(event); });
    // Receivers are compared, not targets: pressing a button's icon and releasing on its label
    // still clicks.
    if (released != nullptr && released == under) Send(released, [&](PointerReceiver& r) { r.OnPointerClick(event); });
    HoverTo(touch ? nullptr : under, event);
}

void PointerRouter::Wheel(const Vec2& pixels, float notches) {
    const PointerEvent event = Event(pixels);
    // Over empty space HitTest gives null, the search finds nothing and the wheel is ignored.
    if (DragReceiver* drag = DragReceiverOf(HitTest(event.canvas))) drag->OnWheel(notches);
}

void PointerRouter::SurfaceDown(const Vec2& pixels) {
    const PointerEvent event = Event(pixels);
    // Sharing this flag with Down means that pointer moves also reach the surface while it is held
    // from here.
    surfaceHeld = true;
    SendSurface([&](TouchReceiver& s) { s.OnTouchDown(event); });
}

void PointerRouter::SurfaceMove(const Vec2& pixels) {
    const PointerEvent event = Event(pixels);
    SendSurface([&](TouchReceiver& s) { s.OnTouchMove(event); });
}

void PointerRouter::SurfaceUp(const Vec2& pixels) {
    const PointerEvent event = Event(pixels);
    surfaceHeld = false;
    SendSurface([&](TouchReceiver& s) { s.OnTouchUp(event); });
}

bool PointerRouter::IsShownTarget(GameObject* object) const {
    bool shown = false;
    UiLayout::Walk(scene, canvas, true, [&](GameObject& visited, const UiPlacement&, bool blocks, bool& childBlocks) {
        // Returning false once the object is found ends the walk early.
        childBlocks = BlocksRaycasts(visited, blocks);
        if (&visited == object && childBlocks) shown = true;
        return !shown;
    });
    return shown;
}

bool PointerRouter::PressFocused() {
    GameObject* receiver = focused != nullptr && IsShownTarget(focused) ? focused : nullptr;
    // Later matches replace earlier ones, so of several default buttons the one drawn last is
    // pressed.
    if (receiver == nullptr) {
        UiLayout::Walk(scene, canvas, true, [&](GameObject& object, const UiPlacement&, bool blocks, bool& childBlocks) {
            childBlocks = BlocksRaycasts(object, blocks);
            const auto* button = object.Get<UIButton>();
            if (childBlocks && button != nullptr && button->isDefault && HasPart(object, IsLiveReceiver))
                receiver = &object;
            return true;
        });
    }
    if (receiver == nullptr) return false;
    // No pointer is involved, so the event is placed at the button's centre, in both pixels and
    // canvas units.
    const Vec2 centre = CentreOf(*receiver);
    const PointerEvent event{canvas.ToPixels(centre), centre};
    Send(receiver, [&](PointerReceiver& r) { r.OnPointerEnter(event); });
    Send(receiver, [&](PointerReceiver& r) { r.OnPointerDown(event); });
    Send(receiver, [&](PointerReceiver& r) { r.OnPointerUp(event); });
    Send(receiver, [&](PointerReceiver& r) { r.OnPointerClick(event); });
    // A focused button keeps its look: the focus stays on it.
    if (receiver != hovered && receiver != focused) Send(receiver, [&](PointerReceiver& r) { r.OnPointerExit(event); });
    return true;
}

Vec2 PointerRouter::CentreOf(GameObject& object) const {
    UiPlacement placed;
    UiLayout::Place(object, canvas, placed);
    // Half the size is the centre in the object's own space: 200 by 80 gives (100, 40). The w of 1
    // lets the matrix apply its translation.
    return Vec2(placed.toCanvas * Vec4(placed.size * 0.5f, 0.0f, 1.0f));
}

void PointerRouter::SetFocus(GameObject* receiver) {
    if (receiver == focused) return;
    const PointerEvent event{};
    // A hovered object keeps its look when focus leaves, and below it gets no second enter when
    // focus arrives. The event carries zero positions, not a real place.
    if (focused != nullptr && focused != hovered) Send(focused, [&](PointerReceiver& r) { r.OnPointerExit(event); });
    focused = receiver;
    if (focused != nullptr && focused != hovered) Send(focused, [&](PointerReceiver& r) { r.OnPointerEnter(event); });
}

bool PointerRouter::FocusNext() { return StepFocus(true); }

bool PointerRouter::FocusPrevious() { return StepFocus(false); }

bool PointerRouter::StepFocus(bool forward) {
    // The buttons a tap could reach now, in drawing order.
    std::vector<GameObject*> reachable;
    UiLayout::Walk(scene, canvas, true, [&](GameObject& object, const UiPlacement&, bool blocks, bool& childBlocks) {
        childBlocks = BlocksRaycasts(object, blocks);
        if (childBlocks && object.Get<UIButton>() != nullptr && HasPart(object, IsLiveReceiver)) {
            // A button covered at its centre by a popup is left out, while one covered by its own
            // icon still resolves to itself.
            GameObject* top = HitTest(CentreOf(object));
            if (top != nullptr && ReceiverOf(top) == &object) reachable.push_back(&object);
        }
        return true;
    });
    if (reachable.empty()) {
        SetFocus(nullptr);
        return false;
    }
    if (!forward) std::reverse(reachable.begin(), reachable.end());
    const auto at = std::find(reachable.begin(), reachable.end(), focused);
    // With A, B, C and focus on B, forward gives C and backward, over C, B, A, gives A. From the
    // last entry, or with no focus in the list, it takes the front: A forward, C backward.
    SetFocus(at == reachable.end() || at + 1 == reachable.end() ? reachable.front() : *(at + 1));
    return true;
}

}  // namespace Engine

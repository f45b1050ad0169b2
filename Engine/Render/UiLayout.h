#pragma once

#include "Engine/Core/MathTypes.h"
#include "Engine/Render/Canvas.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

/// Where a UI object sits on the canvas: `toCanvas` maps the object's own rectangle space
/// (lower-left corner at the origin, canvas units, z towards the viewer's back) to canvas
/// space. Objects without a layout rectangle under a UI parent have a size of zero and hang
/// from the parent's pivot with their local transform.
struct UiPlacement {
    Mat4 toCanvas{1.0f};
    Vec2 size{0.0f};
    /// The pivot in the object's own rectangle space.
    Vec2 pivot{0.0f};

    /// The canvas point lies on the rectangle (seen straight on, as the canvas is drawn).
    bool Contains(const Vec2& canvasPoint) const;
};

namespace UiLayout {

/// The placement of the whole canvas, the parent of every top UI object.
UiPlacement Root(const Canvas& canvas);

/// The placement of `object` under a parent placed at `parent` (the object's layout rectangle,
/// local rotation and local scale about its pivot; or its local transform without a rectangle).
UiPlacement Child(const UiPlacement& parent, const GameObject& object);

/// An object with a layout rectangle whose parent has none: laid out on the whole canvas.
bool IsTop(const GameObject& object);

/// The object or one of its ancestors has a layout rectangle: it belongs to the UI.
bool IsInUi(const GameObject& object);

/// The placement of any object inside a UI tree, computed up its parents; false when no
/// ancestor (or the object) has a layout rectangle.
bool Place(const GameObject& object, const Canvas& canvas, UiPlacement& out);

/// Visits every UI object active in the hierarchy in drawing order: depth first, a parent
/// before its children, siblings in hierarchy order (so the last visited is drawn on top).
/// `visit(object, placement, state, childState)` returns false to skip the object's sub-tree
/// and fills `childState`, which its children receive as their `state`.
template <typename State, typename Visit>
void Walk(const Scene& scene, const Canvas& canvas, const State& rootState, Visit&& visit);

namespace Detail {

template <typename State, typename Visit>
void WalkUi(GameObject& object, const UiPlacement& parent, const State& state, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    const UiPlacement placed = Child(parent, object);
    State childState = state;
    if (!visit(object, placed, state, childState)) return;
    for (GameObject* child : object.Children()) WalkUi(*child, placed, childState, visit);
}

template <typename State, typename Visit>
void FindTops(GameObject& object, const UiPlacement& root, const State& state, Visit& visit) {
    if (!object.ActiveInHierarchy()) return;
    if (IsTop(object)) return WalkUi(object, root, state, visit);
    for (GameObject* child : object.Children()) FindTops(*child, root, state, visit);
}

}  // namespace Detail

template <typename State, typename Visit>
void Walk(const Scene& scene, const Canvas& canvas, const State& rootState, Visit&& visit) {
    const UiPlacement root = Root(canvas);
    for (GameObject* top : scene.Roots()) Detail::FindTops(*top, root, rootState, visit);
}

}  // namespace UiLayout
}  // namespace Engine

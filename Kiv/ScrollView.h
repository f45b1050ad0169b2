#pragma once

#include "Engine/Input/DragReceiver.h"
#include "Engine/Scene/Behaviour.h"
#include "Kiv/ScrollMotion.h"

namespace Kiv {

class Node;

/// A vertical scrolling list on a UI object: dragging it (or anything inside it) or turning
/// the mouse wheel over it moves `content` along y within a range, with a phone list's glide.
/// Content y 0 shows the top; larger values show what lies further down.
class ScrollView : public Engine::Behaviour, public Engine::DragReceiver {
public:
    /// The node moved (its layout position's y); wired in the scene.
    Node* content = nullptr;

    void SetRange(float min, float max) { motion.SetRange(min, max); }
    float Clamp(float value) const { return motion.Clamp(value); }
    /// Ends a glide: the content is about to be moved by something else.
    void Stop() { motion.Stop(); }
    const ScrollMotion& Motion() const { return motion; }

    void OnDragBegin(const Engine::PointerEvent& event) override;
    void OnDrag(const Engine::PointerEvent& event) override;
    void OnDragEnd(const Engine::PointerEvent& event) override;
    void OnWheel(float notches) override;
    /// Glides after a release.
    void Tick() override;

private:
    float Current() const;
    void Apply(float y);

    ScrollMotion motion;
    float lastPointerY = 0.0f;
    float sinceMove = 0.0f;
};

}  // namespace Kiv

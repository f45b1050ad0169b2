/*
 * Picks which part of a node a fade or colour change should animate, then hands the tween to
 * TweenerStep::Append. The choice is made from the node's component pointers at the call, and the
 * first one found wins, so a node with several parts animates just one of them. Fades and colours
 * use separate orders, so the two can land on different parts of the same node.
 */
#include "Kiv/Tweener_Color.h"

#include "Kiv/NodeTweenProperties.h"
#include "Kiv/TweenerStep.h"

namespace Kiv::Tweener_Color {

namespace {

// The alpha a fade animates; null when the node has none.
const Engine::TweenProperty* FadeTarget(const Components& c) {
    // A group's alpha comes before the node's own picture, so a node with both a canvas group and
    // an image fades the group.
    if (c.canvasRenderer != nullptr) return &NodeTweenProperties::groupAlpha;
    if (c.spriteRenderer != nullptr) return &NodeTweenProperties::spriteAlpha;
    if (c.imageRenderer != nullptr) return &NodeTweenProperties::imageAlpha;
    if (c.text != nullptr) return &NodeTweenProperties::textAlpha;
    if (c.renderer != nullptr) return &NodeTweenProperties::materialAlpha;
    return nullptr;
}

const Engine::TweenProperty* ColorTarget(const Components& c) {
    if (c.camera != nullptr) return &NodeTweenProperties::cameraColor;
    if (c.spriteRenderer != nullptr) return &NodeTweenProperties::spriteColor;
    // A material slot is enough here, while FadeTarget needs a renderer: a node with nothing but
    // the slot can be coloured but not faded.
    if (c.meshRenderer != nullptr || c.material != nullptr) return &NodeTweenProperties::materialColor;
    if (c.imageRenderer != nullptr) return &NodeTweenProperties::imageColor;
    if (c.text != nullptr) return &NodeTweenProperties::textColor;
    return nullptr;
}

}  // namespace

Engine::Tween Fade(Tweener* node, double time, double fade) {
    const Engine::TweenProperty* property = FadeTarget(node->components);
    // Leaving before Append keeps the node untouched: no sequence is opened and its current tween
    // stays as it was.
    if (property == nullptr) return Engine::Tween();
    return TweenerStep::Append(node, *property, TweenerStep::Vector(fade, 0.0, 0.0), time, Engine::TweenMode::ABSOLUTE);
}

Engine::Tween Color(Tweener* node, double time, const Engine::Rgba& color) {
    const Engine::TweenProperty* property = ColorTarget(node->components);
    if (property == nullptr) return Engine::Tween();
    // Built directly because TweenerStep::Vector sets the fourth component to zero, which would
    // lose the target's alpha.
    return TweenerStep::Append(node, *property, Engine::Vec4(color.r, color.g, color.b, color.a), time,
                               Engine::TweenMode::ABSOLUTE);
}

Engine::Tween Color(Tweener* node, double time, double r, double g, double b, double a) {
    return Color(node, time,
                 Engine::Rgba{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b), static_cast<float>(a)});
}

}  // namespace Kiv::Tweener_Color

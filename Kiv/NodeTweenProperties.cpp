/*
 * Lets tweens read and write the animatable values of a node through one interface, with every
 * value packed into a Vec4. Each accessor receives the node as an untyped target, casts it back to
 * Base, finds the scene object or part that holds the value, and copies it out or in. Most
 * accessors can also expose the value's own floats through Field. The accessors hold no state, so
 * a single instance of each serves all nodes, and the public references at the end bind to those
 * instances.
 */
#include "Kiv/NodeTweenProperties.h"

#include <type_traits>

#include "Engine/Core/Fatal.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Base.h"

namespace Kiv::NodeTweenProperties {

namespace {

// The untyped pointer must have been made from a Base*. The cast does no checking or adjustment,
// so a pointer converted from another type would be misread.
Base& NodeOf(void* target) { return *static_cast<Base*>(target); }

// Red, green, blue and alpha travel in x, y, z and w; ToColor must keep the same order or a colour
// would change on its way through a tween.
Engine::Vec4 FromColor(const Engine::Rgba& c) { return Engine::Vec4(c.r, c.g, c.b, c.a); }
Engine::Rgba ToColor(const Engine::Vec4& v) { return Engine::Rgba{v.x, v.y, v.z, v.w}; }

// Describes a value as the address of its first float and a count, which relies on the components
// lying next to each other in that order. The overload chosen by the value's type sets the count,
// so callers never state it.
Engine::TweenField FieldOf(Engine::Vec3& v) { return {&v.x, 3}; }
Engine::TweenField FieldOf(Engine::Vec2& v) { return {&v.x, 2}; }
Engine::TweenField FieldOf(float& v) { return {&v, 1}; }
Engine::TweenField FieldOf(Engine::Rgba& c) { return {&c.r, 4}; }

// Turns an absent part into an assertion that names the node, rather than a null dereference
// inside a running tween. `what` completes the message.
template <typename T>
T& Need(T* part, const Base& node, const char* what) {
    KIV_ASSERT(part != nullptr, "Node '%s' has no %s to animate; add it in the scene builder",
               node.gameObject->name.c_str(), what);
    return *part;
}

// Get, Set and Field must all make the same choice between the anchored and the local position. If
// one differed, a tween could start from one value and write to the other.
struct Position final : Engine::TweenProperty {
    Engine::Vec4 Get(void* target) const override {
        Base& node = NodeOf(target);
        if (auto* rect = node.components.rectTransform) return Engine::Vec4(rect->anchoredPosition, 0.0f);
        return Engine::Vec4(node.gameObject->localPosition, 0.0f);
    }
    // The w component is padding added by Get and is dropped here.
    void Set(void* target, const Engine::Vec4& value) const override {
        Base& node = NodeOf(target);
        if (auto* rect = node.components.rectTransform)
            rect->anchoredPosition = Engine::Vec3(value);
        else
            node.gameObject->localPosition = Engine::Vec3(value);
    }
    // The returned address points into the layout rectangle or the scene object, so it is only
    // good while that object exists.
    Engine::TweenField Field(void* target) const override {
        Base& node = NodeOf(target);
        if (auto* rect = node.components.rectTransform) return FieldOf(rect->anchoredPosition);
        return FieldOf(node.gameObject->localPosition);
    }
};

// Goes through the scene object's functions instead of a stored member, so there is no float
// address to offer and Field is left to the base class.
struct WorldRotation final : Engine::TweenProperty {
    Engine::Vec4 Get(void* target) const override { return Engine::Vec4(NodeOf(target).gameObject->WorldRotation(), 0.0f); }
    void Set(void* target, const Engine::Vec4& value) const override {
        NodeOf(target).gameObject->SetWorldRotation(Engine::Vec3(value));
    }
};

// Unlike the world form, this works on a plain member, so Field can expose its three floats
// directly.
struct LocalRotation final : Engine::TweenProperty {
    Engine::Vec4 Get(void* target) const override { return Engine::Vec4(NodeOf(target).gameObject->localRotation, 0.0f); }
    void Set(void* target, const Engine::Vec4& value) const override {
        NodeOf(target).gameObject->localRotation = Engine::Vec3(value);
    }
    Engine::TweenField Field(void* target) const override { return FieldOf(NodeOf(target).gameObject->localRotation); }
};

// Carries three components, so the axes can be scaled independently; w is unused padding.
struct LocalScale final : Engine::TweenProperty {
    Engine::Vec4 Get(void* target) const override { return Engine::Vec4(NodeOf(target).gameObject->localScale, 0.0f); }
    void Set(void* target, const Engine::Vec4& value) const override {
        NodeOf(target).gameObject->localScale = Engine::Vec3(value);
    }
    Engine::TweenField Field(void* target) const override { return FieldOf(NodeOf(target).gameObject->localScale); }
};

// A float or vector field of one part of the node, as (x), or (x, y).
template <typename Part, Part* Components::*Slot, auto Member>
struct PartField final : Engine::TweenProperty {
    Engine::Vec4 Get(void* target) const override {
        Base& node = NodeOf(target);
        const auto& value = Need(node.components.*Slot, node, "animated part").*Member;
        // The decay is needed because `value` is a const reference: its declared type is const
        // float&, which would never match float, and the Vec2 branch would then be compiled for a
        // float.
        if constexpr (std::is_same_v<std::decay_t<decltype(value)>, float>)
            return Engine::Vec4(value, 0.0f, 0.0f, 0.0f);
        else
            return Engine::Vec4(value, 0.0f, 0.0f);
    }
    void Set(void* target, const Engine::Vec4& value) const override {
        Base& node = NodeOf(target);
        // Bound by reference so that the assignment reaches the part itself; a copy would discard
        // the animated value.
        auto& field = Need(node.components.*Slot, node, "animated part").*Member;
        if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>)
            field = value.x;
        else
            field = Engine::Vec2(value);
    }
    // The member's type selects the FieldOf overload: one float for a fill amount, two for a size.
    Engine::TweenField Field(void* target) const override {
        Base& node = NodeOf(target);
        return FieldOf(Need(node.components.*Slot, node, "animated part").*Member);
    }
};

// A colour held in one part of the node; the alpha form animates only its alpha (in x), so
// a recolouring while a fade runs is kept.
template <typename Part, Part* Components::*Slot, Engine::Rgba Part::*Member, bool AlphaOnly>
struct PartColor final : Engine::TweenProperty {
    Engine::Vec4 Get(void* target) const override {
        Base& node = NodeOf(target);
        const Engine::Rgba& color = Need(node.components.*Slot, node, "coloured part").*Member;
        // The alpha form moves alpha into x, so a tween on it has its start and end values in x,
        // not in w.
        return AlphaOnly ? Engine::Vec4(color.a, 0.0f, 0.0f, 0.0f) : FromColor(color);
    }
    void Set(void* target, const Engine::Vec4& value) const override {
        Base& node = NodeOf(target);
        Engine::Rgba& color = Need(node.components.*Slot, node, "coloured part").*Member;
        // With AlphaOnly, a value of (0.5, 0, 0, 0) sets alpha to 0.5 and leaves red, green and
        // blue as they are. The full form would turn the same value into a transparent dark red.
        if (AlphaOnly)
            color.a = value.x;
        else
            color = ToColor(value);
    }
    Engine::TweenField Field(void* target) const override {
        Base& node = NodeOf(target);
        Engine::Rgba& color = Need(node.components.*Slot, node, "coloured part").*Member;
        // Matches Get and Set: the alpha form exposes one float starting at alpha, the full form
        // four starting at red.
        return AlphaOnly ? FieldOf(color.a) : FieldOf(color);
    }
};

// These are const and default-initialized, which works while the accessors have no data members. A
// plain member without an initializer, such as a float, would stop them from compiling.
const Position kPosition;
const WorldRotation kWorldRotation;
const LocalRotation kLocalRotation;
const LocalScale kLocalScale;
// The template arguments name the slot in Components and the member within that part; a further
// float or Vec2 property needs just another line of this kind and a public reference.
const PartField<Engine::RectTransform, &Components::rectTransform, &Engine::RectTransform::sizeDelta> kSizeDelta;
const PartField<Engine::Image, &Components::imageRenderer, &Engine::Image::fillAmount> kFillAmount;
const PartField<Engine::Camera, &Components::camera, &Engine::Camera::fieldOfView> kFieldOfView;
const PartField<Engine::CanvasGroup, &Components::canvasRenderer, &Engine::CanvasGroup::alpha> kGroupAlpha;
// These aliases fix the part and its colour member once, so the full and alpha accessors of a part
// cannot drift apart and refer to different colours.
template <bool AlphaOnly>
using SpriteColor = PartColor<Engine::SpriteRenderer, &Components::spriteRenderer, &Engine::SpriteRenderer::color, AlphaOnly>;
template <bool AlphaOnly>
using ImageColor = PartColor<Engine::Image, &Components::imageRenderer, &Engine::Image::color, AlphaOnly>;
template <bool AlphaOnly>
using TextColor = PartColor<Engine::UIText, &Components::text, &Engine::UIText::color, AlphaOnly>;
template <bool AlphaOnly>
using MaterialColor = PartColor<Engine::Material, &Components::material, &Engine::Material::color, AlphaOnly>;

const SpriteColor<false> kSpriteColor;
const ImageColor<false> kImageColor;
const TextColor<false> kTextColor;
const MaterialColor<false> kMaterialColor;
// Written out without an alias because the camera's background has no alpha-only accessor.
const PartColor<Engine::Camera, &Components::camera, &Engine::Camera::backgroundColor, false> kCameraColor;
const SpriteColor<true> kSpriteAlpha;
const ImageColor<true> kImageAlpha;
const TextColor<true> kTextAlpha;
const MaterialColor<true> kMaterialAlpha;

}  // namespace

// Callers see only the TweenProperty interface, since the concrete types stay in the unnamed
// namespace. A new accessor needs its instance above, a reference here and a matching extern
// declaration in the header.
const Engine::TweenProperty& position = kPosition;
const Engine::TweenProperty& worldRotation = kWorldRotation;
const Engine::TweenProperty& localRotation = kLocalRotation;
const Engine::TweenProperty& localScale = kLocalScale;
const Engine::TweenProperty& sizeDelta = kSizeDelta;
const Engine::TweenProperty& fillAmount = kFillAmount;
const Engine::TweenProperty& fieldOfView = kFieldOfView;
const Engine::TweenProperty& groupAlpha = kGroupAlpha;
const Engine::TweenProperty& spriteColor = kSpriteColor;
const Engine::TweenProperty& imageColor = kImageColor;
const Engine::TweenProperty& textColor = kTextColor;
const Engine::TweenProperty& materialColor = kMaterialColor;
const Engine::TweenProperty& cameraColor = kCameraColor;
// The alpha references share storage with the colour ones: running spriteAlpha and spriteColor on
// one node together makes both write the same alpha.
const Engine::TweenProperty& spriteAlpha = kSpriteAlpha;
const Engine::TweenProperty& imageAlpha = kImageAlpha;
const Engine::TweenProperty& textAlpha = kTextAlpha;
const Engine::TweenProperty& materialAlpha = kMaterialAlpha;

}  // namespace Kiv::NodeTweenProperties

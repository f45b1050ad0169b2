#pragma once

#include "Engine/Tween/TweenProperty.h"

namespace Kiv::NodeTweenProperties {

/// Accessors of a node's animatable properties; every tween's target is the Kiv::Base node,
/// so killing a node's tweens by target finds them all.
extern const Engine::TweenProperty& position;       // UI: anchored (x, y, z); others: local position
extern const Engine::TweenProperty& worldRotation;  // Euler degrees
extern const Engine::TweenProperty& localRotation;  // Euler degrees
extern const Engine::TweenProperty& localScale;
extern const Engine::TweenProperty& sizeDelta;      // the layout rectangle's (x, y)
extern const Engine::TweenProperty& fillAmount;     // the UI image's (x)
extern const Engine::TweenProperty& fieldOfView;    // the camera's (x)
extern const Engine::TweenProperty& groupAlpha;     // the fade group's (x)
extern const Engine::TweenProperty& spriteColor;    // (r, g, b, a)
extern const Engine::TweenProperty& imageColor;
extern const Engine::TweenProperty& textColor;
extern const Engine::TweenProperty& materialColor;  // the renderer material's
extern const Engine::TweenProperty& cameraColor;    // the background
extern const Engine::TweenProperty& spriteAlpha;    // alpha alone, in x
extern const Engine::TweenProperty& imageAlpha;
extern const Engine::TweenProperty& textAlpha;
extern const Engine::TweenProperty& materialAlpha;

}  // namespace Kiv::NodeTweenProperties

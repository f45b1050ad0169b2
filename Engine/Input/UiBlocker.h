#pragma once

#include "Engine/Scene/Component.h"

namespace Engine {

/// Makes a UI object's whole rectangle a pointer target that delivers to nobody: a screen or a
/// popup carrying it covers what is drawn before it, so the buttons below take no tap and the
/// touch surface gets no press through it. Its own children, drawn after it, still take theirs.
class UiBlocker : public Component {};

}  // namespace Engine

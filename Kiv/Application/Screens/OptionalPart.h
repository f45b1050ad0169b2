#pragma once

#include <utility>

namespace Kiv::Application::Screens {

/// Runs `animate(part)` when the scene wired the part. Screen decorations are optional, so a
/// reduced scene (tests, the headless runner) can show every screen.
template <typename Part, typename Animate>
void WithPart(Part* part, Animate&& animate) {
    if (part != nullptr) std::forward<Animate>(animate)(part);
}

}  // namespace Kiv::Application::Screens

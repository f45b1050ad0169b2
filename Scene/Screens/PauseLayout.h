#pragma once

namespace Kiv::Application::Popups {
class Pause;
}

namespace Scene {

class UiKit;

/// The pause popup: a dimmed full-screen cover that takes every touch, the "PAUSED" title and
/// the resume, restart, menu and settings buttons ("pause.OnClose", "pause.OnRestart",
/// "pause.OnMenu", "pause.OnMore").
void BuildPauseLayout(UiKit& kit, Kiv::Application::Popups::Pause& pause);

}  // namespace Scene

#pragma once

#include "Engine/Scene/Prefab.h"

namespace Engine {
class AssetRegistry;
}

namespace Kiv::Application::Screens {
class GameWheel;
}

namespace Scene {

class UiKit;
struct WheelValues;

/// The fortune wheel screen: backdrop, header, title, close button ("wheel.OnClose"), the wheel
/// with its eight sectors (prizes from `values`), rim, hub and pointer, the free and video spin
/// buttons ("wheel.OnAction1", "wheel.OnAction2") and the countdown.
void BuildWheelLayout(UiKit& kit, Kiv::Application::Screens::GameWheel& screen, const WheelValues& values);
/// The template of the sparkles around the wheel.
Engine::Prefab WheelParticleTemplate(Engine::AssetRegistry& assets);

}  // namespace Scene

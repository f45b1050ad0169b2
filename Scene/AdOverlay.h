#pragma once

#include "Engine/Ads/AdNetwork.h"
#include "Engine/Scene/Scene.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Scene/ButtonDirectory.h"

namespace Scene {

/// What the simulated advertising network puts on screen: a full-screen advert ("Advertisement",
/// its countdown, a close button) over everything, and the banner strip at the bottom. Built as
/// ordinary UI objects at the top of the canvas; Update runs every frame, frozen ones included.
class AdOverlay {
public:
    AdOverlay(Engine::Scene& scene, Engine::GameObject* canvas, Engine::AdNetwork& network, ButtonDirectory& buttons);

    /// Shows, hides and fills the overlay from the network's state.
    void Update();

private:
    Engine::AdNetwork& network;
    Engine::GameObject* banner = nullptr;
    Engine::GameObject* fullScreen = nullptr;
    Kiv::Entities::Text* title = nullptr;
    Kiv::Entities::Text* countdown = nullptr;
    Kiv::Entities::Button* close = nullptr;
};

}  // namespace Scene

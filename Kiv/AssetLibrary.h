#pragma once

namespace Engine {
class AssetRegistry;
}

namespace Kiv::AssetLibrary {

/// Installs the registry that textures and sprites named by path come from (not owned);
/// nullptr uninstalls it (paths then give empty pictures).
void Use(Engine::AssetRegistry* registry);
/// The installed registry, or null.
Engine::AssetRegistry* Get();

}  // namespace Kiv::AssetLibrary

/*
 * Keeps one global, unowned registry pointer, which must stay valid while it is installed.
 */
#include "Kiv/AssetLibrary.h"

namespace Kiv::AssetLibrary {

namespace {
Engine::AssetRegistry* installed = nullptr;
}

void Use(Engine::AssetRegistry* registry) { installed = registry; }

Engine::AssetRegistry* Get() { return installed; }

}  // namespace Kiv::AssetLibrary

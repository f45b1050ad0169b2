/*
 * Registers the scene's one Settings object and applies its flags to the device and the store.
 * Initialize needs the Application device installed first, and an installed preference store too
 * when disableStorage is set.
 */
#include "Kiv/Settings.h"

#include "Engine/Core/Fatal.h"
#include "Kiv/Platform/Application.h"
#include "Kiv/Storage.h"

namespace Kiv {

namespace {
Settings* instance = nullptr;
}

Settings& Settings::GetInstance() {
    if (instance == nullptr) KIV_FATAL("Error: Settings instance does not created");
    return *instance;
}

void Settings::ResetInstance() { instance = nullptr; }

void Settings::Initialize() {
    if (instance != nullptr) KIV_FATAL("Error: Settings instance already created");
    instance = this;
    Engine::Device& device = Platform::Application::Device();
    device.targetFrameRate = 60;
    if (disableStorage) Storage::Clear();
    if (disableMultitouch) device.multiTouch = false;
}

}  // namespace Kiv

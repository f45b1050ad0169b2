#pragma once

#include <string>

#include "Engine/Scene/Behaviour.h"

namespace Kiv::Controllers {
class Controller;
}

namespace Kiv {

/// Start-up settings of the application, placed once in the scene.
class Settings : public Engine::Behaviour {
public:
    Controllers::Controller* controller = nullptr;
    /// Wipes the whole preference store at every start.
    bool disableStorage = false;
    /// Tracks a single touch only.
    bool disableMultitouch = false;
    float designResolutionWidth = 1080.0f;
    float designResolutionHeight = 1920.0f;
    std::string applicationIDApple;
    std::string applicationIDAndroid;
    /// The store page address the application id is appended to.
    std::string storeLinkPrefix = "https://stairfall.example/app/";

    /// The one instance; none yet is a programming error.
    static Settings& GetInstance();
    /// Forgets the instance, so the next one may register (Globals::Reset).
    static void ResetInstance();

    /// Registers the instance (a second one is fatal), sets 60 frames per second, applies the flags.
    void Initialize() override;

    Controllers::Controller* GetController() const { return controller; }
    float GetDesignResolutionWidth() const { return designResolutionWidth; }
    float GetDesignResolutionHeight() const { return designResolutionHeight; }
    const std::string& GetApplicationID() const { return applicationIDAndroid; }
    const std::string& GetApplicationBundle() const { return applicationIDAndroid; }
    std::string GetStoreLink() const { return storeLinkPrefix + GetApplicationBundle(); }
};

}  // namespace Kiv

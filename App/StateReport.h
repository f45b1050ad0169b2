#pragma once

#include <nlohmann/json.hpp>

namespace Engine {
class AudioDevice;
}

namespace App {

class Game;

/// The driver's `state` answer: the controller, counter, mission, store, screens, adverts and
/// device effects of the running game.
nlohmann::json StateReport(Game& game);

/// The driver's `prefs` answer: every stored key with its value.
nlohmann::json PrefsReport(Game& game);

}  // namespace App

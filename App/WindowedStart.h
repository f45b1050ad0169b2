#pragma once

#include <memory>

#include "App/Game.h"
#include "App/Options.h"

namespace App {

/// Opens the window and builds the game side by side: the game needs nothing of the window
/// until its first frame, and the window spends most of its opening in the graphics driver.
/// Null, after a message, when the window or its GL context cannot be opened.
std::unique_ptr<Game> StartWindowed(const Options& options);

}  // namespace App

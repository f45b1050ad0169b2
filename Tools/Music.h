#pragma once

#include <vector>

#include "Tools/Sounds.h"

namespace Tools {

/// The two music loops: "Music/menu", calm, and "Music/game", driving. Each is 20 to 40 s,
/// repeats without a seam, and peaks well below the effects so they stay on top.
std::vector<NamedSound> MusicLoops();

}  // namespace Tools

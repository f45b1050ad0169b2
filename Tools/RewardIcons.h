#pragma once

#include <vector>

#include "Tools/Icons.h"

namespace Tools {

/// The artwork of the reward screens: the calendar's card and wide tile, the wheel's prize
/// icons and pointer, and the sparkles. White and grey shapes on transparency, tinted in play.
std::vector<NamedPicture> RewardIcons();

}  // namespace Tools

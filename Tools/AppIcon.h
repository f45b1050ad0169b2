#pragma once

#include "Tools/Picture.h"

namespace Tools {

/// The desktop launcher's icon at `size` x `size` pixels: a white ball dropping onto a
/// staircase of coloured plates, on a rounded square of dusk blue.
Picture AppIcon(int size);

/// The sizes the launcher's icon theme is given.
inline constexpr int kAppIconSizes[] = {64, 128, 256, 512};

}  // namespace Tools

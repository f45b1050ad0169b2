#pragma once

#include "Tools/Picture.h"

namespace Tools {

/// The ball skin numbered `index`, wrapped around a sphere (u: longitude, v: latitude).
Picture BallSkin(int index);
/// The plate skin numbered `index`, laid on each face of a plate's box.
Picture PlateSkin(int index);

}  // namespace Tools

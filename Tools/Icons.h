#pragma once

#include <string>
#include <vector>

#include "Tools/Picture.h"

namespace Tools {

struct NamedPicture {
    std::string name;
    Picture picture;
};

/// The interface sprites ("UI/...") and effect sprites ("Effects/..."): white shapes on
/// transparency, tinted by whatever draws them.
std::vector<NamedPicture> Icons();

}  // namespace Tools

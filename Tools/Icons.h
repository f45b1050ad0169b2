#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Tools/Picture.h"
#include "Tools/Shapes.h"

namespace Tools {

struct NamedPicture {
    std::string name;
    Picture picture;
};

/// A picture whose pixels are white where `distance` (of the point in 0..1 units) is negative.
Picture Shape(int width, int height, const std::function<float(P)>& distance);
/// A square shape painted by `shade` (greys keep their shading when tinted).
Picture Shaded(int size, const std::function<Colour(P)>& shade);

/// The interface sprites ("UI/...") and effect sprites ("Effects/..."): white shapes on
/// transparency, tinted by whatever draws them.
std::vector<NamedPicture> Icons();

}  // namespace Tools

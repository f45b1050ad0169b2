#pragma once

#include <string>

#include "Scene/SceneValues.h"

namespace Scene {

/// The first scene value outside the range the game can play with, as "key: problem"; empty
/// when every value is sound. The values are finite already (the loader refuses others); this
/// catches the absurd ones, such as a start speed of a million or an upward gravity.
std::string SceneValuesProblem(const SceneValues& values);

/// Stops with the resource's name and the key when SceneValuesProblem finds one.
void CheckSceneValues(const SceneValues& values);

}  // namespace Scene

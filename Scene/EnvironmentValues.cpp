/*
 * Copies the six colour tables to the environment, which happens while the world is built, before
 * the scene initialises.
 */
#include "Scene/EnvironmentValues.h"

namespace Scene {

void EnvironmentValues::ApplyTo(Kiv::Application::Environment& environment) const {
    environment.colorBHs = colorBHs;
    environment.colorBSs = colorBSs;
    environment.colorBVs = colorBVs;
    environment.colorFHs = colorFHs;
    environment.colorFSs = colorFSs;
    environment.colorFVs = colorFVs;
}

}  // namespace Scene

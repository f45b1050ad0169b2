#include "Scene/SceneValuesCheck.h"

#include <initializer_list>

#include "Engine/Core/Fatal.h"

namespace Scene {

namespace {

struct Bound {
    const char* key;
    double value;
    double min;
    double max;
};

}  // namespace

std::string SceneValuesProblem(const SceneValues& v) {
    // Wide enough for any tuning worth trying, narrow enough that the world, the camera and the
    // effects stay bounded.
    const std::initializer_list<Bound> bounds = {
        {"control.scale", v.control.scale, 0.01, 1000.0},
        {"control.factor", v.control.factor, 1.0, 1000.0},
        {"control.cameraPositionRange", v.control.cameraPositionRange, 0.0, 100.0},
        {"control.cameraPositionFactor", v.control.cameraPositionFactor, 0.0, 10.0},
        {"control.elementPositionRange", v.control.elementPositionRange, 0.0, 100.0},
        {"ball.speedStart", v.ball.speedStart, 0.0, 500.0},
        {"ball.speedMin", v.ball.speedMin, 0.0, 500.0},
        {"track.corridor", v.track.corridor, 0.0, 100.0},
        {"track.drop", v.track.drop, 0.0, 1000.0},
        {"track.gap", v.track.gap, 0.0, 1000.0},
        {"gravity", v.gravity, -1000.0, -1.0},
        {"cameraTilt", v.cameraTilt, -90.0, 90.0},
    };
    for (const Bound& b : bounds) {
        if (b.value >= b.min && b.value <= b.max) continue;
        return std::string(b.key) + ": " + std::to_string(b.value) + " is outside " + std::to_string(b.min) +
               ".." + std::to_string(b.max);
    }
    return {};
}

void CheckSceneValues(const SceneValues& values) {
    const std::string problem = SceneValuesProblem(values);
    if (!problem.empty()) KIV_FATAL("resource 'Json/scene', member %s", problem.c_str());
}

}  // namespace Scene

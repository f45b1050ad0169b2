/*
 * Stops the start when a tuning value was read correctly but is too extreme to play with.
 * SceneValuesProblem tests a table of single values against inclusive limits, then the six colour
 * tables against 0..1, and returns the first mismatch as text. CheckSceneValues turns a non-empty
 * text into a fatal stop.
 */
#include "Scene/SceneValuesCheck.h"

#include <initializer_list>
#include <utility>

#include "Engine/Core/Fatal.h"

namespace Scene {

namespace {

// Floats and doubles are both held as double, so one loop can test every row.
struct Bound {
    const char* key;
    double value;
    double min;
    double max;
};

// A ball.speedStart of 600 gives "ball.speedStart: 600.000000 is outside 0.000000..500.000000",
// since std::to_string prints six decimals.
std::string Outside(const std::string& key, double value, double min, double max) {
    return key + ": " + std::to_string(value) + " is outside " + std::to_string(min) + ".." +
           std::to_string(max);
}

// Hues, saturations and values are fractions; anything else makes no colour.
std::string SchemeProblem(const EnvironmentValues& e) {
    const std::pair<const char*, const EnvironmentValues::Schemes*> tables[] = {
        {"colorBHs", &e.colorBHs}, {"colorBSs", &e.colorBSs}, {"colorBVs", &e.colorBVs},
        {"colorFHs", &e.colorFHs}, {"colorFSs", &e.colorFSs}, {"colorFVs", &e.colorFVs}};
    // The test asks for "not inside", so a NaN, which fails both comparisons, is reported too. The
    // index counts from zero: a bad saturation in the third background scheme is named
    // environment.colorBSs[2].
    for (const auto& [name, table] : tables)
        for (std::size_t i = 0; i < table->size(); ++i)
            if (!((*table)[i] >= 0.0f && (*table)[i] <= 1.0f))
                return Outside(std::string("environment.") + name + "[" + std::to_string(i) + "]", (*table)[i], 0.0, 1.0);
    return {};
}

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
        return Outside(b.key, b.value, b.min, b.max);
    }
    // Reached only when every row above passed, so a bad single value is reported before a bad
    // colour.
    return SchemeProblem(v.environment);
}

void CheckSceneValues(const SceneValues& values) {
    const std::string problem = SceneValuesProblem(values);
    if (!problem.empty()) KIV_FATAL("resource 'Json/scene', member %s", problem.c_str());
}

}  // namespace Scene

#pragma once

#include "Kiv/Application/Environment.h"
#include "Kiv/Json.h"

namespace Scene {

/// The world's seven colour schemes, one entry per scheme: hue (0..1), saturation and value of
/// the background (camera clear and fog) colour and of the element colour.
struct EnvironmentValues {
    using Schemes = Kiv::Application::Environment::SchemeValues;
    Schemes colorBHs{};
    Schemes colorBSs{};
    Schemes colorBVs{};
    Schemes colorFHs{};
    Schemes colorFSs{};
    Schemes colorFVs{};

    /// Hands the schemes to the director.
    void ApplyTo(Kiv::Application::Environment& environment) const;
};
KIV_JSON_REQUIRED_RECORD(EnvironmentValues, colorBHs, colorBSs, colorBVs, colorFHs, colorFSs, colorFVs)

}  // namespace Scene

#pragma once

#include "Engine/Backends/Gles3/GlCounters.h"
#include "Engine/Backends/Gles3/GlMeshes.h"
#include "Engine/Backends/Gles3/GlShaders.h"
#include "Engine/Backends/Gles3/GlStream.h"
#include "Engine/Backends/Gles3/GlText.h"
#include "Engine/Backends/Gles3/GlTextures.h"

namespace Engine {

/// What both drawing passes share: programs, meshes, textures, streamed vertices, text and the
/// frame's counters.
struct GlResources {
    GlCounters counters;
    GlShaders shaders;
    GlMeshes meshes{counters};
    GlTextures textures;
    GlStream stream{counters};
    GlText text;
};

}  // namespace Engine

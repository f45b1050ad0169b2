#pragma once

#include "Engine/Backends/Gles3/GlMeshes.h"
#include "Engine/Backends/Gles3/GlShaders.h"
#include "Engine/Backends/Gles3/GlStream.h"
#include "Engine/Backends/Gles3/GlText.h"
#include "Engine/Backends/Gles3/GlTextures.h"

namespace Engine {

/// What both drawing passes share: programs, meshes, textures, streamed vertices and text.
struct GlResources {
    GlShaders shaders;
    GlMeshes meshes;
    GlTextures textures;
    GlStream stream;
    GlText text;
};

}  // namespace Engine

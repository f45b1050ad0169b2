#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "Engine/Backends/Gles3/GlCounters.h"
#include "Engine/Core/MathTypes.h"

namespace Engine {

/// A vertex of the flat program: sprites, particles, trails, lines, UI and text.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Rgba color;
};

/// Geometry built on the CPU each frame: callers fill Vertices() and Draw() streams them into
/// one buffer used as a ring. Each draw writes past the previous ones, frame after frame, so no
/// draw overwrites vertices the GPU may still read; only when the ring is full is its storage
/// orphaned (every several frames, not every frame, which a software driver pays in page faults).
class GlStream {
public:
    static constexpr GLsizei kCapacity = 1 << 16;

    explicit GlStream(GlCounters& counters);
    ~GlStream();
    GlStream(const GlStream&) = delete;
    GlStream& operator=(const GlStream&) = delete;

    /// Starts a frame.
    void Begin();
    /// Times the ring's storage was orphaned so far.
    int32_t Orphans() const { return orphans; }
    /// Scratch vertices for the next draw (emptied by Draw; its room is kept).
    std::vector<FlatVertex>& Vertices() { return scratch; }
    /// Draws the scratch vertices as triangles with the current program and state, then empties them.
    void Draw();

private:
    void Orphan();

    GLuint vertexArray = 0;
    GLuint buffer = 0;
    GLsizei cursor = 0;
    int32_t orphans = 0;
    std::vector<FlatVertex> scratch;
    GlCounters& counters;
};

}  // namespace Engine

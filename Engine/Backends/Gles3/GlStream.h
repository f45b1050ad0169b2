#pragma once

#include <vector>

#include <epoxy/gl.h>

#include "Engine/Core/MathTypes.h"

namespace Engine {

/// A vertex of the flat program: sprites, particles, trails, lines, UI and text.
struct FlatVertex {
    Vec3 position;
    Vec2 uv;
    Rgba color;
};

/// Geometry built on the CPU each frame: callers fill Vertices() and Draw() streams them into
/// one large buffer, orphaned once a frame, so no draw waits for the previous frame's.
class GlStream {
public:
    static constexpr GLsizei kCapacity = 1 << 16;

    GlStream();
    ~GlStream();
    GlStream(const GlStream&) = delete;
    GlStream& operator=(const GlStream&) = delete;

    /// Starts a frame.
    void Begin();
    /// Scratch vertices for the next draw (emptied by Draw; its room is kept).
    std::vector<FlatVertex>& Vertices() { return scratch; }
    /// Draws the scratch vertices as triangles with the current program and state, then empties them.
    void Draw();

private:
    void Orphan();

    GLuint vertexArray = 0;
    GLuint buffer = 0;
    GLsizei cursor = 0;
    std::vector<FlatVertex> scratch;
};

}  // namespace Engine

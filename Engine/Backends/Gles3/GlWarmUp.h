#pragma once

namespace Engine {

struct GlResources;

/// Makes the software rasteriser compile its shader variants for the programs and states the
/// passes draw with, one a frame from the frame after the first on, by drawing in each
/// triangles whose corners all sit at one point, which cover no pixel whatever the view. A
/// game's first frames play its start pause, so the compiling happens there, a few
/// milliseconds a frame, instead of all at once in the first frame that shows the home screen.
class GlWarmUp {
public:
    /// Compiles the next variant, if any is left; call before the frame's passes (which set
    /// again every state it touches). Depth writes are left on, so the frame's clear clears depth.
    void Step(GlResources& gl);
    bool Done() const { return next >= kSteps; }

private:
    static constexpr int kSteps = 7;
    int next = 0;
};

}  // namespace Engine

#pragma once

#include <cstdint>

#include <epoxy/gl.h>

namespace Engine {

/// What one drawn frame asked of the driver: draw calls and changes of program. The benchmarks
/// read it; every pass switches programs through UseProgram, so a repeat of the current program
/// costs nothing.
struct GlCounters {
    int32_t drawCalls = 0;
    int32_t programSwitches = 0;
    GLuint program = 0;

    void BeginFrame() {
        drawCalls = 0;
        programSwitches = 0;
        // The context may have been used by others between frames: bind again on first use.
        program = 0;
    }
    void UseProgram(GLuint id) {
        if (id == program) return;
        glUseProgram(id);
        program = id;
        ++programSwitches;
    }
};

}  // namespace Engine

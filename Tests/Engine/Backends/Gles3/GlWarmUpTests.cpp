/*
 * Runs the renderer's warm-up step by step on a real offscreen context and compares the picture
 * after each step with the one before the first. A step passes when no pixel has changed and depth
 * writes are on, under both winding orders.
 */
#include <gtest/gtest.h>

#include <epoxy/gl.h>

#include <vector>

#include "Engine/Backends/Gles3/GlResources.h"
#include "Engine/Backends/Gles3/GlWarmUp.h"
#include "Support/LeakCheckOff.h"
#include "Support/OffscreenGraphics.h"

namespace {

TEST(GlWarmUp, EveryStepDrawsNothingWhateverTheViewAndLeavesDepthWritesOn) {
    Tests::OffscreenGraphics opened = Tests::OffscreenGraphics::Open(64, 64);
    if (!opened) GTEST_SKIP() << "no offscreen OpenGL ES 3 context on this machine (SDL offscreen driver/EGL)";
    [[maybe_unused]] Tests::LeakCheckOff driver;
    Engine::GlResources gl;
    // The passes have set their views by the time the warm-up runs: a view that shows the
    // origin, for every program.
    const float identity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    // Uniforms belong to a program and are set on the one in use, so each program is made current
    // before its matrices are written.
    for (const Engine::GlProgram* program : {&gl.shaders.mesh, &gl.shaders.meshes, &gl.shaders.flat, &gl.shaders.canvas}) {
        glUseProgram(program->Id());
        glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, identity);
        glUniformMatrix4fv(program->Uniform("uModel"), 1, GL_FALSE, identity);
    }
    gl.counters.BeginFrame();
    glViewport(0, 0, 64, 64);
    // A colour that is neither black nor white makes stray drawing of either kind show up in the
    // comparison.
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    std::vector<uint8_t> before(64 * 64 * 4), after(64 * 64 * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, before.data());
    // Either winding may be current (the passes set it per draw), so culling hides nothing.
    for (const GLenum winding : {GL_CCW, GL_CW}) {
        glFrontFace(winding);
        Engine::GlWarmUp warmUp;
        int steps = 0;
        // The cap of 100 turns a warm-up that never finishes into a failure at Done() instead of a
        // hang.
        for (; !warmUp.Done() && steps < 100; ++steps) {
            warmUp.Step(gl);
            GLboolean depthWrites = GL_FALSE;
            glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrites);
            EXPECT_EQ(depthWrites, GL_TRUE) << "after step " << steps;
            glReadPixels(0, 0, 64, 64, GL_RGBA, GL_UNSIGNED_BYTE, after.data());
            EXPECT_EQ(after, before) << "after step " << steps << ", front faces " << winding;
        }
        EXPECT_TRUE(warmUp.Done());
        EXPECT_GT(steps, 1);
    }
    // GL holds an error until it is read, so one check here covers the calls before it.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace

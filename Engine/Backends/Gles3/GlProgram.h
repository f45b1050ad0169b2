#pragma once

#include <epoxy/gl.h>

namespace Engine {

/// A linked GLSL ES 3.00 program and the locations of its uniforms. Attribute locations are
/// fixed by layout qualifiers: 0 position, 1 normal, 2 uv, 3 colour.
class GlProgram {
public:
    /// Compiles and links; a failure is a programming error (the sources are ours).
    GlProgram(const char* name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    GLuint Id() const { return program; }
    GLint Uniform(const char* name) const { return glGetUniformLocation(program, name); }

private:
    GLuint program = 0;
};

}  // namespace Engine

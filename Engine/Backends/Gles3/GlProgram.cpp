/*
 * Builds a GL program from vertex and fragment source and owns it until destruction. Each stage is
 * compiled and checked before linking, and a failure at either point goes to KIV_FATAL with the
 * program's name and the driver's log. Construction and destruction both need a current GL
 * context.
 */
#include "Engine/Backends/Gles3/GlProgram.h"

#include "Engine/Core/Fatal.h"

namespace Engine {

namespace {

GLuint Compile(const char* name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == 0) {
        // Holds up to 1023 characters of the log and its terminator; GL cuts off a longer one.
        char log[1024] = {};
        glGetShaderInfoLog(shader, sizeof log, nullptr, log);
        KIV_FATAL("shader '%s' (%s) does not compile: %s", name, stage == GL_VERTEX_SHADER ? "vertex" : "fragment", log);
    }
    return shader;
}

}  // namespace

GlProgram::GlProgram(const char* name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // An attached shader is only marked for deletion here and goes away with the program.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok == 0) {
        char log[1024] = {};
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        KIV_FATAL("shader '%s' does not link: %s", name, log);
    }
}

GlProgram::~GlProgram() { glDeleteProgram(program); }

}  // namespace Engine

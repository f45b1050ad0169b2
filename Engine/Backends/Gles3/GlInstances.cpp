#include "Engine/Backends/Gles3/GlInstances.h"

namespace Engine {

GlInstances::GlInstances() {
    staged.reserve(2048);
    glGenBuffers(1, &buffer);
}

GlInstances::~GlInstances() { glDeleteBuffers(1, &buffer); }

void GlInstances::Upload() {
    if (staged.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // A fresh store each frame: a few tens of kilobytes, so no draw waits on the last frame's.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(staged.size() * sizeof(MeshInstance)), staged.data(),
                 GL_STREAM_DRAW);
}

}  // namespace Engine

/*
 * Streams CPU-built triangles through one vertex buffer. Draw copies the scratch vertices in at
 * the cursor, draws them from there and moves the cursor on; Orphan replaces the storage and
 * returns the cursor to the start. The attribute layout is recorded once, in the constructor's
 * vertex array.
 */
#include "Engine/Backends/Gles3/GlStream.h"

#include <cstddef>

namespace Engine {

GlStream::GlStream(GlCounters& frameCounters) : counters(frameCounters) {
    scratch.reserve(8192);
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The first allocation also goes through here, so the orphan count starts at 1.
    Orphan();
    const auto stride = static_cast<GLsizei>(sizeof(FlatVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, position)));
    // FlatVertex has no normal, so location 1 stays off.
    glDisableVertexAttribArray(1);
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(FlatVertex, color)));
    glBindVertexArray(0);
}

GlStream::~GlStream() {
    glDeleteBuffers(1, &buffer);
    glDeleteVertexArrays(1, &vertexArray);
}

void GlStream::Orphan() {
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(kCapacity) * static_cast<GLsizeiptr>(sizeof(FlatVertex)), nullptr,
                 GL_STREAM_DRAW);
    cursor = 0;
    ++orphans;
}

void GlStream::Begin() { glBindBuffer(GL_ARRAY_BUFFER, buffer); }

void GlStream::Draw() {
    auto count = static_cast<GLsizei>(scratch.size());
    if (count == 0) return;
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // 65536 % 3 is 1, so the cut leaves 65535 vertices, which are whole triangles.
    if (count > kCapacity) count = kCapacity - kCapacity % 3;  // an oversized draw is cut, never overflows
    // With the cursor at 65000, 600 more vertices would end at 65600, past 65536, so they start
    // again at 0.
    if (cursor + count > kCapacity) Orphan();
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(cursor) * static_cast<GLintptr>(sizeof(FlatVertex)),
                    static_cast<GLsizeiptr>(count) * static_cast<GLsizeiptr>(sizeof(FlatVertex)), scratch.data());
    glDrawArrays(GL_TRIANGLES, cursor, count);
    ++counters.drawCalls;
    cursor += count;
    scratch.clear();
}

}  // namespace Engine

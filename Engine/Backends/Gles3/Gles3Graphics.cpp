#include "Engine/Backends/Gles3/Gles3Graphics.h"

#include <dlfcn.h>
#include <epoxy/gl.h>

#include <cstring>

#include "Engine/Backends/Gles3/GlResources.h"
#include "Engine/Backends/Gles3/GlWarmUp.h"
#include "Engine/Backends/Gles3/PngWriter.h"
#include "Engine/Backends/Gles3/UiPass.h"
#include "Engine/Backends/Gles3/WorldPass.h"
#include "Engine/Core/Log.h"
#include "Engine/Input/Window.h"

namespace Engine {

std::unique_ptr<Gles3Graphics> Gles3Graphics::Create(const Window& window) {
    // The GL loader asks, at the first call of each GL function, whether the context is a GLX
    // one, loading the desktop GL library to find out and letting it go again: about 180 loads
    // from disk in the first frame. Held open for the whole run, each of those finds it loaded.
    // Where the library is missing nothing changes.
    static void* const desktopGl = dlopen("libGL.so.1", RTLD_LAZY | RTLD_LOCAL);
    (void)desktopGl;
    if (epoxy_is_desktop_gl() || epoxy_gl_version() < 30) {
        KIV_LOG_ERROR("graphics: need OpenGL ES 3.0, the context offers %s %d.%d", epoxy_is_desktop_gl() ? "desktop GL" : "ES",
                      epoxy_gl_version() / 10, epoxy_gl_version() % 10);
        return nullptr;
    }
    KIV_LOG_INFO("graphics: %s, %s", reinterpret_cast<const char*>(glGetString(GL_VERSION)),
                 reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return std::unique_ptr<Gles3Graphics>(new Gles3Graphics(window));
}

Gles3Graphics::Gles3Graphics(const Window& owner) : window(owner) {}

// The programs, unit meshes and fonts are made by the first frame rather than with the window:
// a game's first frames play its start pause, which then covers their cost instead of waiting
// for it (as it covers the rasteriser's shader variants, compiled over the next frames).
void Gles3Graphics::Prepare() {
    resources = std::make_unique<GlResources>();
    world = std::make_unique<WorldPass>(*resources);
    ui = std::make_unique<UiPass>(*resources);
}

Gles3Graphics::~Gles3Graphics() = default;

void Gles3Graphics::Draw(const Scene& scene) {
    if (resources == nullptr)
        Prepare();
    else
        warmUp.Step(*resources);
    const Letterbox area = window.Area();
    const GLint x = static_cast<GLint>(area.origin.x), y = static_cast<GLint>(area.BottomInset());
    const GLsizei width = static_cast<GLsizei>(area.size.x), height = static_cast<GLsizei>(area.size.y);
    if (area.size != area.drawable) {
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Both passes draw into the game's area; the scissor keeps their clears out of the bars.
    glViewport(x, y, width, height);
    glScissor(x, y, width, height);
    glEnable(GL_SCISSOR_TEST);
    resources->counters.BeginFrame();
    resources->stream.Begin();
    world->Draw(scene, area.size);
    ui->Draw(scene, x, y, area.size);
    glDisable(GL_SCISSOR_TEST);
}

void Gles3Graphics::Finish() { glFinish(); }

int32_t Gles3Graphics::DrawCalls() const { return resources != nullptr ? resources->counters.drawCalls : 0; }

int32_t Gles3Graphics::ProgramSwitches() const { return resources != nullptr ? resources->counters.programSwitches : 0; }

int32_t Gles3Graphics::StreamOrphans() const { return resources != nullptr ? resources->stream.Orphans() : 0; }

const uint8_t* Gles3Graphics::ReadFrame(int32_t& width, int32_t& height) {
    const Vec2 pixels = window.DrawableSize();
    width = static_cast<int32_t>(pixels.x);
    height = static_cast<int32_t>(pixels.y);
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    readback.resize(rowBytes * static_cast<std::size_t>(height) * 2);
    uint8_t* bottomUp = readback.data();
    uint8_t* topDown = readback.data() + rowBytes * static_cast<std::size_t>(height);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp);
    for (int32_t y = 0; y < height; ++y) {
        uint8_t* row = topDown + static_cast<std::size_t>(y) * rowBytes;
        std::memcpy(row, bottomUp + static_cast<std::size_t>(height - 1 - y) * rowBytes, rowBytes);
        for (std::size_t x = 3; x < rowBytes; x += 4) row[x] = 255;  // the frame is opaque
    }
    return topDown;
}

bool Gles3Graphics::Screenshot(const std::string& path) {
    int32_t width = 0, height = 0;
    const uint8_t* frame = ReadFrame(width, height);
    if (!PngWriter::Write(path, frame, width, height)) {
        KIV_LOG_ERROR("screenshot: cannot write %s", path.c_str());
        return false;
    }
    KIV_LOG_INFO("screenshot: %dx%d written to %s", width, height, path.c_str());
    return true;
}

}  // namespace Engine

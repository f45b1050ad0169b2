#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Backends/Gles3/GlWarmUp.h"
#include "Engine/Render/Graphics.h"

namespace Engine {

class Window;
struct GlResources;
class UiPass;
class WorldPass;

/// Draws with OpenGL ES 3.0 into the window's current context: the world pass, then the UI.
/// Its GL objects are made on the first Draw.
class Gles3Graphics final : public Graphics {
public:
    /// Null, with the reason logged, when the current context is not OpenGL ES 3.0 or later.
    static std::unique_ptr<Gles3Graphics> Create(const Window& window);
    ~Gles3Graphics() override;

    void Draw(const Scene& scene) override;
    bool Screenshot(const std::string& path) override;

    /// Waits until every drawing command so far has finished (an offscreen swap does not wait:
    /// benchmarks call this to time whole frames).
    void Finish();
    /// The last drawn frame's draw calls and program switches (for benchmarks); 0 before the first.
    int32_t DrawCalls() const;
    int32_t ProgramSwitches() const;
    /// Times the streamed-vertex ring was orphaned since the first frame.
    int32_t StreamOrphans() const;

    /// The frame just drawn as opaque RGBA rows, top row first; `width` and `height` receive
    /// its size. The returned bytes live until the next call.
    const uint8_t* ReadFrame(int32_t& width, int32_t& height);

private:
    explicit Gles3Graphics(const Window& window);
    /// Makes the programs, meshes, textures and fonts; the first Draw calls it.
    void Prepare();

    const Window& window;
    std::unique_ptr<GlResources> resources;
    std::unique_ptr<WorldPass> world;
    std::unique_ptr<UiPass> ui;
    GlWarmUp warmUp;
    std::vector<uint8_t> readback;
};

}  // namespace Engine

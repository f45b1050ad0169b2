#pragma once

#include <string>

namespace Engine {

class Scene;

/// Draws a scene into the window: the world through the enabled camera, then the UI canvas.
/// The window shows the frame at its next Present; a screenshot reads the frame just drawn.
class Graphics {
public:
    virtual ~Graphics() = default;
    virtual void Draw(const Scene& scene) = 0;
    /// Writes the last drawn frame to `path` as PNG; false (with a logged reason) on failure.
    virtual bool Screenshot(const std::string& path) = 0;
};

}  // namespace Engine

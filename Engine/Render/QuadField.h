#pragma once

#include <cstdint>
#include <vector>

#include "Engine/Render/Renderer.h"

namespace Engine {

/// Many thin quads in its object's local xy plane, drawn together in one blended draw (unlit,
/// fogged, times the material colour). Whoever owns the field rewrites `quads` each frame; the
/// list never grows past `capacity`, so a running game allocates nothing.
class QuadField : public Renderer {
public:
    struct Quad {
        /// Centre in the object's local space.
        Vec3 centre{0.0f};
        /// Unit direction of the quad's length in the local xy plane.
        Vec2 axis{0.0f, 1.0f};
        float width = 1.0f;
        float length = 1.0f;
        Rgba color{1.0f, 1.0f, 1.0f, 1.0f};
    };

    explicit QuadField(int32_t capacity) : capacity(capacity) { quads.reserve(static_cast<std::size_t>(capacity)); }

    /// False (nothing added) when the field is full.
    bool Add(const Quad& quad) {
        if (static_cast<int32_t>(quads.size()) >= capacity) return false;
        quads.push_back(quad);
        return true;
    }
    int32_t Capacity() const { return capacity; }

    std::vector<Quad> quads;

private:
    int32_t capacity;
};

}  // namespace Engine

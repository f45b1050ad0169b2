#pragma once

#include <cstdint>

#include "Engine/Render/MeshRenderer.h"
#include "Kiv/Application/Entities/Element.h"

namespace Kiv::Application::Entities {

/// A small disk that throws the ball up (tag "JUMPDISK"); placed by the generator instead of a
/// plate step from step 10 on, never on slope tracks.
class JumpDisk : public Element {
public:
    /// The disk's mesh, whose material takes the colour.
    Engine::MeshRenderer* meshRender = nullptr;
    /// Kept for symmetry with plates; nothing reads it.
    double speed = 0.0;
    /// The generator step that placed the disk.
    int32_t index = 0;

    virtual void SetSpeed(double value) { speed = value; }
    virtual double GetSpeed() const { return speed; }
    virtual void SetIndex(int32_t value) { index = value; }
    virtual int32_t GetIndex() const { return index; }
    /// A disk has one look for every skin.
    virtual void UpdateTexture() {}

    /// Moves under the world root keeping its local placement.
    void OnCreate() override;
    void OnDestroy() override {}
    /// The mesh material takes the winter colour while isChr, else the scheme's colour.
    void UpdateColor() override;
};

}  // namespace Kiv::Application::Entities

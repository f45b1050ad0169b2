/*
 * Reads and writes tint and opacity through whichever visual components a node has. Getters stop
 * at the first component present, while SetColor writes to each one it finds. Fade changes touch
 * alpha alone and leave red, green and blue as they were. The node must not be null; its component
 * pointers may be.
 */
#include "Kiv/Node_Color.h"

namespace Kiv::Node_Color {

Engine::Rgba GetColor(const Base* node) {
    const Components& c = node->components;
    if (c.camera != nullptr) return c.camera->backgroundColor;
    if (c.imageRenderer != nullptr) return c.imageRenderer->color;
    if (c.spriteRenderer != nullptr) return c.spriteRenderer->color;
    if (c.meshRenderer != nullptr) return c.meshRenderer->material.color;
    // With nothing to read the result has alpha 1, whereas GetFade answers 0 in that case.
    return Engine::Rgba{0.0f, 0.0f, 0.0f, 1.0f};
}

void SetColor(Base* node, const Engine::Rgba& color) {
    const Components& c = node->components;
    if (c.spriteRenderer != nullptr) c.spriteRenderer->color = color;
    if (c.imageRenderer != nullptr) c.imageRenderer->color = color;
    if (c.meshRenderer != nullptr) c.meshRenderer->material.color = color;
    if (c.text != nullptr) c.text->color = color;
    if (c.textMesh != nullptr) c.textMesh->color = color;
    if (c.camera != nullptr) c.camera->backgroundColor = color;
}

// Narrows the four channels to float without clamping, then takes the path above.
void SetColor(Base* node, double r, double g, double b, double a) {
    SetColor(node, Engine::Rgba{static_cast<float>(r), static_cast<float>(g), static_cast<float>(b),
                                static_cast<float>(a)});
}

float GetFade(const Base* node) {
    const Components& c = node->components;
    if (c.spriteRenderer != nullptr) return c.spriteRenderer->color.a;
    if (c.imageRenderer != nullptr) return c.imageRenderer->color.a;
    if (c.meshRenderer != nullptr) return c.meshRenderer->material.color.a;
    if (c.canvasRenderer != nullptr) return c.canvasRenderer->alpha;
    if (c.text != nullptr) return c.text->color.a;
    if (c.textMesh != nullptr) return c.textMesh->color.a;
    return 0.0f;
}

// The else-if chain writes to one component at most. A node with a canvas renderer therefore fades
// through that alone, and an image beside it keeps its own color.a.
void SetFade(Base* node, double fade) {
    const float alpha = static_cast<float>(fade);
    const Components& c = node->components;
    if (c.canvasRenderer != nullptr)
        c.canvasRenderer->alpha = alpha;
    else if (c.spriteRenderer != nullptr)
        c.spriteRenderer->color.a = alpha;
    else if (c.imageRenderer != nullptr)
        c.imageRenderer->color.a = alpha;
    else if (c.meshRenderer != nullptr)
        c.meshRenderer->material.color.a = alpha;
    else if (c.text != nullptr)
        c.text->color.a = alpha;
    else if (c.textMesh != nullptr)
        c.textMesh->color.a = alpha;
}

}  // namespace Kiv::Node_Color

#pragma once

#include <string>
#include <utility>

#include "Engine/Core/Function.h"
#include "Engine/Core/MathTypes.h"
#include "Engine/Scene/Scene.h"

namespace Engine {
class AssetRegistry;
class UIText;
class SoundSource;
}  // namespace Engine

namespace Kiv {
class Entity;
}

namespace Kiv::Entities {
class Button;
class Text;
}  // namespace Kiv::Entities

namespace Scene {

class ButtonDirectory;

/// Where a UI object sits in its parent: anchors, pivot, offset and size (canvas units, y up).
struct Place {
    Engine::Vec2 anchor{0.5f, 0.5f};
    Engine::Vec2 position{0.0f, 0.0f};
    Engine::Vec2 size{100.0f, 100.0f};
    Engine::Vec2 pivot{0.5f, 0.5f};
};

/// The look of a label: size, colour, weight, and the English key it is translated from
/// (empty: the text is not translated).
struct LabelStyle {
    float size = 60.0f;
    Engine::Rgba color{1.0f, 1.0f, 1.0f, 1.0f};
    bool bold = true;
    const char* key = "";
    /// A dark drop shadow, for labels over the open world whose colours change with the scheme.
    bool shadow = false;
};

/// The small set of UI pieces the screen layouts are made of, with the palette they share.
class UiKit {
public:
    UiKit(Engine::Scene& scene, Engine::AssetRegistry& assets, ButtonDirectory& buttons)
        : scene(scene), assets(assets), directory(buttons) {}

    static constexpr Engine::Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};
    static constexpr Engine::Rgba kInk{0.13f, 0.14f, 0.22f, 1.0f};
    static constexpr Engine::Rgba kAccent{1.0f, 0.42f, 0.36f, 1.0f};
    static constexpr Engine::Rgba kGold{1.0f, 0.8f, 0.25f, 1.0f};
    static constexpr Engine::Rgba kShade{0.0f, 0.0f, 0.0f, 0.3f};

    /// A bare layout rectangle.
    Engine::GameObject* Rect(const char* name, Engine::GameObject* parent, const Place& place);
    /// A rectangle with an alpha group: the part fades as a whole.
    Engine::GameObject* Group(const char* name, Engine::GameObject* parent, const Place& place);
    /// A tinted picture ("UI/circle"); an empty sprite name draws a plain rectangle. It lets
    /// touches through.
    Engine::GameObject* Picture(const char* name, Engine::GameObject* parent, const char* sprite,
                                const Engine::Rgba& color, const Place& place);
    /// A dark full-screen cover of `alpha` that stops touches reaching what lies beneath.
    Engine::GameObject* Cover(Engine::GameObject* parent, float alpha);
    /// A label showing `pattern` (a "^1" template or plain text); it starts created.
    Kiv::Entities::Text* Label(const char* name, Engine::GameObject* parent, const char* pattern,
                               const LabelStyle& style, const Place& place);
    /// A button drawn with `sprite` in `color`, a little larger while hovered or focused,
    /// pressed down a little while held, clicking; registered as `id`; its click runs
    /// `onClick`. It starts created.
    Kiv::Entities::Button* Button(const char* id, Engine::GameObject* parent, const char* sprite,
                                  const Engine::Rgba& color, const Place& place, Engine::Action onClick);
    /// The same with a button of type T (a Kiv::Entities::Button).
    template <typename T>
    T* ButtonOf(const char* id, Engine::GameObject* parent, const char* sprite, const Engine::Rgba& color,
                const Place& place, Engine::Action onClick) {
        Engine::GameObject* object = ButtonObject(id, parent, sprite, color, place);
        return Wire(id, object->template Add<T>(), std::move(onClick));
    }
    /// Makes `button` (on an object with a hit area) press down a little while held and click,
    /// registers it as `id` and has its click run `onClick`. It starts created. Returns it.
    template <typename T>
    T* Wire(const char* id, T* button, Engine::Action onClick) {
        WireButton(id, button, std::move(onClick));
        return button;
    }
    /// Marks a button as the one Space and Enter press when nothing has the keyboard focus.
    static void MakeDefault(Kiv::Entities::Button& button);
    /// An icon `size` units square, centred in `parent`.
    Engine::GameObject* Icon(Engine::GameObject* parent, const char* sprite, const Engine::Rgba& color, float size);
    /// A sound source playing `Sounds/<clip>`, on a child of `parent`.
    Engine::SoundSource* Sound(Engine::GameObject* parent, const char* clip);
    /// Gives a label's text the drop shadow of LabelStyle::shadow.
    static void CastShadow(Engine::UIText& text);
    /// A node on `object`, created on its first frame when `created`.
    Kiv::Entity* Node(Engine::GameObject* object, bool created);

    Engine::Scene& GetScene() { return scene; }
    Engine::AssetRegistry& Assets() { return assets; }
    ButtonDirectory& Directory() { return directory; }

private:
    Engine::GameObject* ButtonObject(const char* id, Engine::GameObject* parent, const char* sprite,
                                     const Engine::Rgba& color, const Place& place);
    void WireButton(const char* id, Kiv::Entities::Button* button, Engine::Action onClick);

    Engine::Scene& scene;
    Engine::AssetRegistry& assets;
    ButtonDirectory& directory;
};

}  // namespace Scene

/*
 * Builds the UI pieces that the screen layouts are assembled from, creating an object in the
 * scene, adding its components and filling in their settings. Rect is the base: groups, pictures,
 * labels and buttons start from it and add their own parts. A button is made in two steps, first
 * the object with its image and hit area, then the entity, to which WireButton gives sound,
 * scaling, click handler and directory entry. Label and WireButton leave autocreate set, so a
 * screen that creates such a part itself has to clear the flag after the call.
 */
#include "Scene/Screens/UiKit.h"

#include <algorithm>

#include "Engine/Audio/SoundSource.h"
#include "Engine/Input/UIButton.h"
#include "Engine/Render/AssetRegistry.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/UIText.h"
#include "Kiv/Entities/Button.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Entity.h"
#include "Scene/ButtonDirectory.h"
#include "Scene/SoundPart.h"
#include "Services/LocalizationText.h"

namespace Scene {

// Both anchors take the same point, so the object does not stretch with its parent and sizeDelta
// is its full size.
Engine::GameObject* UiKit::Rect(const char* name, Engine::GameObject* parent, const Place& place) {
    Engine::GameObject* object = scene.CreateObject(name, parent);
    auto* rect = object->Add<Engine::RectTransform>();
    rect->anchorMin = place.anchor;
    rect->anchorMax = place.anchor;
    rect->pivot = place.pivot;
    rect->sizeDelta = place.size;
    rect->anchoredPosition = Engine::Vec3(place.position, 0.0f);
    return object;
}

Engine::GameObject* UiKit::Group(const char* name, Engine::GameObject* parent, const Place& place) {
    Engine::GameObject* object = Rect(name, parent, place);
    object->Add<Engine::CanvasGroup>();
    return object;
}

Engine::GameObject* UiKit::Picture(const char* name, Engine::GameObject* parent, const char* sprite,
                                   const Engine::Rgba& color, const Place& place) {
    Engine::GameObject* object = Rect(name, parent, place);
    auto* image = object->Add<Engine::Image>();
    // An empty name skips the lookup and leaves the image a plain tinted rectangle. The name must
    // not be null, as its first character is read here.
    if (sprite[0] != '\0') image->sprite = assets.GetSprite(sprite);
    image->color = color;
    image->raycastTarget = false;
    return object;
}

Engine::GameObject* UiKit::Cover(Engine::GameObject* parent, float alpha) {
    Engine::GameObject* dim = Picture("Dim", parent, "", {0.04f, 0.05f, 0.1f, alpha}, {.size = {0.0f, 0.0f}});
    auto* rect = dim->Get<Engine::RectTransform>();
    // With the anchors at opposite corners, sizeDelta is added to the parent's size; the zero size
    // passed above is what makes the cover match its parent exactly.
    rect->anchorMin = {0.0f, 0.0f};
    rect->anchorMax = {1.0f, 1.0f};
    // The cover takes the touches meant for what lies beneath.
    dim->Get<Engine::Image>()->raycastTarget = true;
    return dim;
}

Kiv::Entities::Text* UiKit::Label(const char* name, Engine::GameObject* parent, const char* pattern,
                                  const LabelStyle& style, const Place& place) {
    Engine::GameObject* object = Rect(name, parent, place);
    auto* part = object->Add<Engine::UIText>();
    part->text = pattern;
    part->fontSize = style.size;
    part->color = style.color;
    part->bold = style.bold;
    if (style.shadow) CastShadow(*part);
    // Without a key no LocalizationText is added, so a number or a text translated beforehand
    // stays as given.
    if (style.key[0] != '\0') object->Add<LocalizationText>()->key = style.key;
    auto* text = object->Add<Kiv::Entities::Text>();
    text->autocreate = true;
    text->parameter = pattern;
    return text;
}

Kiv::Entities::Button* UiKit::Button(const char* id, Engine::GameObject* parent, const char* sprite,
                                     const Engine::Rgba& color, const Place& place, Engine::Action onClick) {
    return ButtonOf<Kiv::Entities::Button>(id, parent, sprite, color, place, std::move(onClick));
}

Engine::GameObject* UiKit::ButtonObject(const char* id, Engine::GameObject* parent, const char* sprite,
                                        const Engine::Rgba& color, const Place& place) {
    Engine::GameObject* object = Rect(id, parent, place);
    auto* image = object->Add<Engine::Image>();
    image->sprite = assets.GetSprite(sprite);
    image->color = color;
    object->Add<Engine::UIButton>();
    return object;
}

void UiKit::WireButton(const char* id, Kiv::Entities::Button* button, Engine::Action onClick) {
    auto* click = button->gameObject->Add<Engine::SoundSource>();
    click->clip = assets.GetClip("Sounds/click");
    button->autocreate = true;
    // Hovered or focused from the keyboard it stands out a little; pressed it gives way.
    button->buttonScale.onPointerEnter = {1.08, 0.08};
    // Exit and release both aim at 1.0, so a button let go while the pointer is still over it
    // returns to its plain size, not to 1.08.
    button->buttonScale.onPointerExit = {1.0, 0.08};
    button->buttonScale.onPointerDown = {0.92, 0.05};
    button->buttonScale.onPointerUp = {1.0, 0.08};
    button->buttonAudio.onPointerClick = click;
    button->pointerClick.Add(std::move(onClick));
    directory.Add(id, button);
}

// Needs an Engine::UIButton on the button's object. ButtonObject adds one; an object handed
// straight to Wire has to bring its own.
void UiKit::MakeDefault(Kiv::Entities::Button& button) { button.gameObject->Get<Engine::UIButton>()->isDefault = true; }

Engine::GameObject* UiKit::Icon(Engine::GameObject* parent, const char* sprite, const Engine::Rgba& color, float size) {
    return Picture("Icon", parent, sprite, color, {.size = {size, size}});
}

Engine::SoundSource* UiKit::Sound(Engine::GameObject* parent, const char* clip) {
    return AddSound(scene, parent, assets, clip);
}

// The floor of 3 holds up to font size 60: a label of 42 would get 2.1 and takes 3, while one of
// 100 gets 5. With y pointing up, the negated offset drops the shadow below the text.
void UiKit::CastShadow(Engine::UIText& text) {
    // Offset with the size, so big and small labels look lit from the same side.
    const float offset = std::max(3.0f, text.fontSize * 0.05f);
    text.shadow = {0.0f, 0.0f, 0.0f, 0.5f};
    text.shadowOffset = {offset, -offset};
}

Kiv::Entity* UiKit::Node(Engine::GameObject* object, bool created) {
    auto* node = object->Add<Kiv::Entity>();
    node->autocreate = created;
    return node;
}

}  // namespace Scene

/*
 * Checks that the floats a tween property exposes through Field are the same storage that its Set
 * and Get work on. Each property is paired with a node carrying the part it needs, and the link is
 * tested both ways: a Set must show through the pointer, and a write through the pointer must show
 * through Get. World rotation is the exception and exposes no floats.
 */
#include <gtest/gtest.h>

#include "Engine/Render/Camera.h"
#include "Engine/Render/CanvasGroup.h"
#include "Engine/Render/Image.h"
#include "Engine/Render/MeshRenderer.h"
#include "Engine/Render/RectTransform.h"
#include "Engine/Render/SpriteRenderer.h"
#include "Engine/Render/UIText.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/Scene.h"
#include "Kiv/Base.h"
#include "Kiv/NodeTweenProperties.h"

namespace P = Kiv::NodeTweenProperties;

// A tween writes a property's floats in place when the property names them; they must be
// exactly the floats its setter writes, no more and no fewer.
TEST(NodeTweenProperties, InPlaceFloatsAreTheOnesTheSetterWrites) {
    Engine::Scene scene;
    // One call builds either a UI node or a world node. Parts are added before the behaviour, and
    // initialisation runs before the node is returned, so the properties can find their parts.
    auto make = [&scene](bool ui) {
        Engine::GameObject* object = scene.CreateObject(ui ? "panel" : "thing");
        if (ui) {
            object->Add<Engine::RectTransform>();
            object->Add<Engine::Image>();
            object->Add<Engine::CanvasGroup>();
            object->Add<Engine::UIText>();
        } else {
            object->Add<Engine::Camera>();
            object->Add<Engine::SpriteRenderer>();
        }
        auto* node = object->Add<Kiv::Base>();
        scene.InitializePending();
        return node;
    };
    Kiv::Base* panel = make(true);
    Kiv::Base* thing = make(false);
    Engine::GameObject* meshObject = scene.CreateObject("mesh");
    meshObject->Add<Engine::MeshRenderer>();
    Kiv::Base* mesh = meshObject->Add<Kiv::Base>();
    scene.InitializePending();

    // The count is the number of floats a tween may write: 3 for positions, rotation and scale, 2
    // for a size, 4 for a colour and 1 for an alpha, fill or field of view.
    struct Case {
        const char* name;
        const Engine::TweenProperty& property;
        Kiv::Base* node;
        int count;
    } cases[] = {
        {"position (ui)", P::position, panel, 3},   {"position", P::position, thing, 3},
        {"localRotation", P::localRotation, thing, 3}, {"localScale", P::localScale, thing, 3},
        {"sizeDelta", P::sizeDelta, panel, 2},       {"fillAmount", P::fillAmount, panel, 1},
        {"fieldOfView", P::fieldOfView, thing, 1},   {"groupAlpha", P::groupAlpha, panel, 1},
        {"spriteColor", P::spriteColor, thing, 4},   {"imageColor", P::imageColor, panel, 4},
        {"textColor", P::textColor, panel, 4},       {"materialColor", P::materialColor, mesh, 4},
        {"cameraColor", P::cameraColor, thing, 4},   {"spriteAlpha", P::spriteAlpha, thing, 1},
        {"imageAlpha", P::imageAlpha, panel, 1},     {"textAlpha", P::textAlpha, panel, 1},
        {"materialAlpha", P::materialAlpha, mesh, 1},
    };
    for (const Case& c : cases) {
        // The pointer is taken before Set and used afterwards, so setting the value must not move
        // the storage. Both asserts stop the test before a null pointer or a wrong count could be
        // used in the loops.
        const Engine::TweenField field = c.property.Field(c.node);
        ASSERT_NE(field.values, nullptr) << c.name;
        ASSERT_EQ(field.count, c.count) << c.name;
        c.property.Set(c.node, Engine::Vec4(0.25f, 0.5f, 0.75f, 0.125f));
        for (int i = 0; i < c.count; ++i) {
            EXPECT_EQ(field.values[i], c.property.Get(c.node)[i]) << c.name << " float " << i;
            // The values from 10 upwards differ from everything Set wrote, so finding them through
            // Get proves the storage is shared.
            field.values[i] = 10.0f + static_cast<float>(i);
        }
        // Reading back waits until all floats are written, so a write that disturbed a
        // neighbouring float would show here.
        for (int i = 0; i < c.count; ++i)
            EXPECT_EQ(c.property.Get(c.node)[i], 10.0f + static_cast<float>(i)) << c.name << " float " << i;
    }
    // Setting the UI position moves the layout rectangle, not the object under it.
    EXPECT_EQ(panel->gameObject->localPosition, Engine::Vec3(0.0f));
}

TEST(NodeTweenProperties, WorldRotationIsAlwaysSet) {
    // Its writes convert through the parents, so nothing may be written in place.
    Engine::Scene scene;
    Kiv::Base* node = scene.CreateObject("node")->Add<Kiv::Base>();
    scene.InitializePending();
    // A null values pointer is how Field reports that there is nothing to write in place, leaving
    // Set as the way to change the rotation.
    EXPECT_EQ(P::worldRotation.Field(node).values, nullptr);
}

/*
 * Lists what is in the game world as one flat JSON array. Pool elements come first, pool by pool
 * in slot order, and the streaks follow, which are read from their own entity and not from a pool.
 * Positions are in world space, while a pool element's scale is its local one.
 */
#include "App/WorldReport.h"

#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Elements.h"
#include "Kiv/Application/Entities/PlateBase.h"
#include "Kiv/Application/Entities/Streaks.h"
#include "Kiv/Node.h"
#include "Kiv/Pool.h"

namespace App {

namespace {

using Json = nlohmann::json;

Json Children(const Engine::GameObject& object) {
    Json names = Json::array();
    for (const Engine::GameObject* child : object.Children()) {
        const auto* node = child->Get<Kiv::Node>();
        // A child is listed only if it has a Node that is created and its object is active;
        // objects without a Node are passed over. Only direct children are looked at.
        if (node != nullptr && node->states.create && child->ActiveSelf()) names.push_back(child->name);
    }
    return names;
}

}  // namespace

Json WorldReport(const Kiv::Application::Elements& elements) {
    Json report = Json::array();
    for (const Kiv::Pool* pool : elements.WorldPools()) {
        for (int32_t i = 0; i < pool->Count(); ++i) {
            const Kiv::Node* element = pool->Element(i);
            const Engine::GameObject* object = element->gameObject;
            const Engine::Vec3 p = object->WorldPosition();
            const Engine::Vec3 s = object->localScale;
            // Null for any element that is not a plate, which turns "index" and "speed" into JSON
            // null below.
            const auto* plate = dynamic_cast<const Kiv::Application::Entities::PlateBase*>(element);
            report.push_back({{"kind", pool->gameObject->name},
                              {"slot", i},
                              {"index", plate != nullptr ? Json(plate->GetIndex()) : Json()},
                              {"speed", plate != nullptr ? Json(plate->GetSpeed()) : Json()},
                              {"position", {p.x, p.y, p.z}},
                              {"scale", {s.x, s.y, s.z}},
                              {"children", Children(*object)}});
        }
    }
    // Streaks keep the scale their quad had as a stretched unit mesh: 2 across, their length tall.
    const Kiv::Application::Entities::Streaks& streaks = elements.RequireStreaks();
    const Engine::Mat4 camera = streaks.gameObject->WorldMatrix();
    for (int32_t i = 0; i < streaks.Count(); ++i) {
        // Streak centres are relative to the streaks' object, so its matrix carries them into the
        // world; the 1 in w lets the translation take effect.
        const Engine::Vec3 p = Engine::Vec3(camera * Engine::Vec4(streaks.At(i).centre, 1.0f));
        // A streak of length 6 gets the scale [2, 6, 2]. These entries have no "index", "speed" or
        // "children" keys, so a reader must check the kind before using them.
        report.push_back({{"kind", "streaks"},
                          {"slot", i},
                          {"position", {p.x, p.y, p.z}},
                          {"scale", {2.0f, streaks.At(i).length, 2.0f}}});
    }
    return report;
}

}  // namespace App

#pragma once

#include <string>
#include <type_traits>

#include "Engine/Scene/Scene.h"
#include "Kiv/Entity.h"

namespace Tests {

/// A new object named `name` carrying the parts and then a T; an entity gets `controller`.
template <typename T, typename... Parts>
T* AddPart(Engine::Scene& scene, const std::string& name, Kiv::Application::Controller* controller) {
    Engine::GameObject* object = scene.CreateObject(name);
    (object->Add<Parts>(), ...);
    T* part = object->Add<T>();
    if constexpr (std::is_base_of_v<Kiv::Entity, T>) part->controller = controller;
    return part;
}

}  // namespace Tests

#pragma once

#include <functional>

namespace Engine {

class GameObject;
class Scene;

/// A template: a function that builds a fresh object tree under `parent` (null: the root) and
/// returns its top object. Scene::Instantiate runs it and initialises what it built.
using Prefab = std::function<GameObject*(Scene& scene, GameObject* parent)>;

}  // namespace Engine

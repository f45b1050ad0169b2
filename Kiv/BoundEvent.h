#pragma once

#include <vector>

#include "Engine/Core/Function.h"

namespace Kiv {

/// Callbacks wired in the scene builder to a button's pointer event; empty does nothing.
struct BoundEvent {
    std::vector<Engine::Action> callbacks;

    void Invoke() const {
        for (const Engine::Action& callback : callbacks) callback();
    }
    void Add(Engine::Action callback) { callbacks.push_back(std::move(callback)); }
};

}  // namespace Kiv

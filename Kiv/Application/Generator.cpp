#include "Kiv/Application/Generator.h"

#include "Engine/Core/Fatal.h"
#include "Engine/Scene/GameObject.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Generators/Components.h"

namespace Kiv::Application {

namespace {

// Far more steps than any look-ahead needs: a component that never gets beyond the distance
// (one whose Create does not move it) would otherwise hang the frame.
constexpr int kMaxPasses = 100000;

Generators::Components* ComponentOf(Engine::GameObject* child) { return child->Require<Generators::Components>(); }

}  // namespace

void Generator::OnMenu() {
    if (RebuildsOnMenu(controller->p)) Reset();
}

void Generator::OnGame() {
    const State p = controller->p;
    if (StartsAfresh(p) || p == State::REVIVE) Reset();
}

void Generator::Reset() {
    for (Engine::GameObject* child : gameObject->Children()) ComponentOf(child)->Reset();
}

void Generator::UpdateComponents() {
    for (int pass = 0;; ++pass) {
        KIV_ASSERT(pass < kMaxPasses, "Generator '%s': a component never gets %g units ahead; check its Create",
                   gameObject->name.c_str(), static_cast<double>(distance));
        bool more = false;
        for (Engine::GameObject* child : gameObject->Children()) {
            Generators::Components* component = ComponentOf(child);
            component->Create();
            if (component->State()) more = true;
        }
        if (!more) return;
    }
}

}  // namespace Kiv::Application

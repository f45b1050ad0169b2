#include "Scene/ButtonDirectory.h"

#include "Engine/Core/Fatal.h"

namespace Scene {

void ButtonDirectory::Add(const std::string& name, Kiv::Entities::Button* button) {
    KIV_ASSERT(buttons.emplace(name, button).second, "ButtonDirectory: two buttons named '%s'", name.c_str());
}

Kiv::Entities::Button* ButtonDirectory::Find(const std::string& name) const {
    const auto it = buttons.find(name);
    return it == buttons.end() ? nullptr : it->second;
}

}  // namespace Scene

#pragma once

#include <map>
#include <string>

namespace Kiv::Entities {
class Button;
}

namespace Scene {

/// The scene's buttons by name: the controller's field name of their screen or popup and the
/// bound operation ("menu.OnPlay", "finish.OnRestart"), as the automation driver taps them.
class ButtonDirectory {
public:
    /// A second button under one name is a programming error.
    void Add(const std::string& name, Kiv::Entities::Button* button);
    /// The button, or null.
    Kiv::Entities::Button* Find(const std::string& name) const;
    const std::map<std::string, Kiv::Entities::Button*>& All() const { return buttons; }

    /// Shown (its object active in the hierarchy) and interactable: a tap would act.
    static bool IsLive(const Kiv::Entities::Button& button);
    /// The entries the UI input layer delivers for a finger tap: enter, down, up, click, exit.
    static void Tap(Kiv::Entities::Button& button);

private:
    std::map<std::string, Kiv::Entities::Button*> buttons;
};

}  // namespace Scene

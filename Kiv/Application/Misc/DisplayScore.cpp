/*
 * Shows the best score in its resting look and, after a new best, starts endless pulses on the
 * panel, icon and text.
 */
#include "Kiv/Application/Misc/DisplayScore.h"

#include "Engine/Tween/Ease.h"
#include "Kiv/Application/Controller.h"
#include "Kiv/Application/Counter.h"
#include "Kiv/Entities/Text.h"
#include "Kiv/Node_Color.h"
#include "Kiv/Node_Scale.h"
#include "Kiv/Tweener_Color.h"
#include "Kiv/Tweener_Misc.h"
#include "Kiv/Tweener_Scale.h"

namespace Kiv::Application::Misc {

namespace {

// An orange gold: 185/255 green.
constexpr Engine::Rgba kGold{1.0f, 0.7254902f, 0.0f, 1.0f};
constexpr Engine::Rgba kWhite{1.0f, 1.0f, 1.0f, 1.0f};

void Pulse(Node* node) {
    // Ends on gold, the colour OnCreate sets, so the loop repeats without a jump.
    node->Sequence({Tweener_Color::Color(node, 0.3, kWhite).SetEase(Engine::Ease::IN_OUT_SINE),
                    Tweener_Color::Color(node, 0.3, kGold).SetEase(Engine::Ease::IN_OUT_SINE), Tweener_Misc::Loops(node)});
}

}  // namespace

void DisplayScore::OnCreate() {
    // Scale and colours are reset first because an earlier showing may have stopped in mid-pulse.
    Node_Scale::SetScale(this, 1.0);
    Node_Color::SetColor(icon, kGold);
    Node_Color::SetColor(text, kGold);
    const Counter::Score& score = controller->counter->values.score;
    text->SetData({score.best});
    if (!score.update) return;
    // One beat is 0.3 + 0.3 = 0.6 s, the same as in Pulse, so size and colour move together.
    Sequence({Tweener_Scale::Scale(this, 0.3, 1.1).SetEase(Engine::Ease::IN_OUT_SINE),
              Tweener_Scale::Scale(this, 0.3, 1.0).SetEase(Engine::Ease::IN_OUT_SINE), Tweener_Misc::Loops(this)});
    Pulse(icon);
    Pulse(text);
}

}  // namespace Kiv::Application::Misc

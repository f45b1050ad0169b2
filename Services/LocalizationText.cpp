#include "Services/LocalizationText.h"

#include <cmath>

#include "Engine/Render/UIText.h"
#include "Engine/Scene/GameObject.h"
#include "Services/I18NManager.h"

void LocalizationText::Begin() {
    auto* uiText = gameObject->Require<Engine::UIText>();
    const I18NManager& i18n = I18NManager::Instance();
    uiText->text = i18n.GetValue(key);
    // Single precision, then cut to a whole size: 40 becomes 36, never 35 through rounding noise.
    if (i18n.IsChinese()) uiText->fontSize = std::trunc(uiText->fontSize * 0.9f);
}

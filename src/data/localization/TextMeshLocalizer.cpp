#include "data/localization/TextMeshLocalizer.h"

#include "data/localization/LocalizationManager.h"
#include "engine/canvas/Label.h"
#include "engine/scene/GameObject.h"

namespace VerdiloxTeamQuil {

void TextMeshLocalizer::Awake() {
    // Canvas and world-space labels are one kind here, so one lookup serves both.
    if (Engine::Label* label = GameObject().GetComponent<Engine::Label>())
        label->SetText(LocalizationManager::Instance().Get(_key));
}

} // namespace VerdiloxTeamQuil

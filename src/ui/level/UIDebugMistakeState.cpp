/*
 * Formats three debug figures into their labels, each call replacing the text before it; Awake
 * switches the object off outside development builds.
 */
#include "ui/level/UIDebugMistakeState.h"

#include "engine/scene/GameObject.h"
#include "kit/BuildFlags.h"

#include <fmt/format.h>

namespace Game::UI {

void UIDebugMistakeState::Awake() {
    if (!VerdiloxTeamQuil::BuildFlags::IsDevelopment())
        GameObject().SetActive(false);
}

void UIDebugMistakeState::SetMistake(int curNum, int max) {
    // Nothing is clamped here, so 6 with a maximum of 5 shows 6/5.
    _parts.mistakeText->SetText(fmt::format("{}/{}", curNum, max));
}

void UIDebugMistakeState::SetStalemate(int curNum) { _parts.stalemateText->SetText(std::to_string(curNum)); }

void UIDebugMistakeState::SetProbability(int percentage) {
    _parts.probabilityText->SetText(fmt::format("{}%", percentage));
}

} // namespace Game::UI

/*
 * Maps four buttons to one stored result and switches the whole canvas on and off, with no dialog
 * between.
 */
#include "ui/house/UIFloorPlan.h"

#include "engine/scene/GameObject.h"

namespace Game::UI {

void UIFloorPlan::Awake() {
    // The handler copies the result value and does not keep the button reference, so it stays
    // valid after Awake returns.
    auto answer = [this](UIAppButton& button, ResultType result) {
        button.OnClickWithInterval().Subscribe(*this, [this, result] { _result = result; });
    };
    answer(*_parts.backButton, ResultType::Back);
    answer(*_parts.addRoomButton, ResultType::AddRoom);
    answer(*_parts.leftButton, ResultType::Left);
    answer(*_parts.rightButton, ResultType::Right);
    Hide();
}

void UIFloorPlan::Show(bool bAddRoomBadge, bool bLeft, bool bRight) {
    _result = ResultType::None;
    _parts.addRoomBadge->SetActive(bAddRoomBadge);
    _parts.leftButton->GameObject().SetActive(bLeft);
    _parts.rightButton->GameObject().SetActive(bRight);
    _parts.canvas->SetActive(true);
}

void UIFloorPlan::Hide() { _parts.canvas->SetActive(false); }

} // namespace Game::UI

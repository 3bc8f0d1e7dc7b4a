/*
 * Keeps a calendar cell's face, number and button in agreement with one state. SetDay changes only
 * the number, so the calendar calls ChangeButton as well to open or close the cell.
 */
#include "ui/hub/DailyChallengeCell.h"

#include "engine/scene/GameObject.h"

#include <fmt/format.h>

namespace Game::UI {

void DailyChallengeCell::Awake() {
    // The day is read at the press, not at subscription, so a cell reused for another month
    // reports its current day.
    _parts.button->OnClickWithInterval().Subscribe(*this, [this] { _onClick.Invoke(_day); });
}

void DailyChallengeCell::SetDay(int day) {
    _day = day;
    _parts.dayText->SetText(fmt::format("{}", day));
}

void DailyChallengeCell::ChangeButton(State state) {
    const std::pair<const Engine::Ref<Engine::GameObject>&, State> faces[] = {
        {_parts.blank, State::Blank},       {_parts.disable, State::Disable},
        {_parts.enable, State::Enable},     {_parts.enableToday, State::EnableToday},
        {_parts.selected, State::Selected}, {_parts.completed, State::Completed},
    };
    // Every face is set on each call, so the previous one goes dark without the old state being
    // consulted.
    for (const auto& [face, faceState] : faces)
        face->SetActive(faceState == state);
    _parts.dayText->GameObject().SetActive(state != State::Blank && state != State::Completed);
    _parts.button->SetInteractable(state == State::Enable || state == State::EnableToday);
    _state = state;
}

} // namespace Game::UI

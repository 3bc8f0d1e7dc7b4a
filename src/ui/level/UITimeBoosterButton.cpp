/*
 * Turns a count and a badge type into the state of four badge objects, all set on every valid
 * Setup, so no badge lingers from an earlier one.
 */
#include "ui/level/UITimeBoosterButton.h"

#include <stdexcept>

namespace Game::UI {

UITimeBoosterButton::UITimeBoosterButton(const Badges& badges)
    : _count(badges.count), _numText(badges.numText), _plus(badges.plus), _counter(badges.counter), _lock(badges.lock) {
}

void UITimeBoosterButton::Setup(int num, BadgeType badgeType) {
    switch (badgeType) {
    case BadgeType::Count:
        _numText->SetText(std::to_string(num));
        // The label stays on at zero: 3 shows "3" with the counter, 0 shows "0" with the plus.
        ShowBadges(true, num <= 0, num > 0, false);
        return;
    case BadgeType::Free:
        ShowBadges(false, false, false, false);
        return;
    case BadgeType::Lock:
        ShowBadges(false, false, false, true);
        return;
    }
    throw std::out_of_range("badgeType");
}

void UITimeBoosterButton::ShowBadges(bool label, bool plus, bool counter, bool lock) {
    _count->SetActive(label);
    _plus->SetActive(plus);
    _counter->SetActive(counter);
    _lock->SetActive(lock);
}

} // namespace Game::UI

/*
 * Works out every badge part from the type and count on each call, so none lingers from before.
 * For Count, 3 shows the counter and 0 the video mark, with _count active in both cases.
 */
#include "ui/level/UIPaintButton.h"

namespace Game::UI {

UIPaintButton::UIPaintButton(const Badges& badges)
    : _count(badges.count), _numText(badges.numText), _plus(badges.plus), _counter(badges.counter), _lock(badges.lock),
      _ad(badges.ad) {}

void UIPaintButton::Setup(int num, BadgeType badgeType) {
    const bool counted = badgeType == BadgeType::Count;
    _numText->SetText(std::to_string(num));
    _count->SetActive(counted);
    _plus->SetActive(false);
    _counter->SetActive(counted && num > 0);
    _lock->SetActive(badgeType == BadgeType::Lock);
    _ad->SetActive(counted && num <= 0);
}

} // namespace Game::UI

/*
 * Turns presses into a stored result that the caller reads through Result(). Each press overwrites
 * the one before, and the value stays, even after Hide, until Show or ClearResult resets it.
 */
#include "ui/booster/UIBoosterShop.h"

#include "data/Global.h"

#include <string>

namespace Game::UI {

void UIBoosterShop::Awake() {
    _parts.dialog->HideImmediately();
    _parts.buyButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Buy; });
    _parts.closeButton->OnClickWithInterval().Subscribe(*this, [this] { _result = ResultType::Close; });
    _parts.gemView->OnClick().Subscribe(*this, [this] { _result = ResultType::Gem; });
}

void UIBoosterShop::Show(IconType iconType) {
    _result = ResultType::None;
    _parts.gemView->Show(true);
    _parts.dialog->Show();
    _parts.costText->SetText(std::to_string(Cost(iconType)));
    // The enum value is the index into the pictures, so Hint, which is 1, activates icons[1] and
    // switches the other two off. Reordering either side would show the wrong picture.
    for (std::size_t i = 0; i < _parts.icons.size(); ++i)
        _parts.icons[i]->SetActive(i == static_cast<std::size_t>(iconType));
}

int UIBoosterShop::Cost(IconType iconType) {
    switch (iconType) {
    case IconType::Hint:
        return Global::Booster::CostHint;
    case IconType::Paint:
        return Global::Booster::CostPaint;
    // Leaves the switch for the shared return below, which also answers for a value outside the
    // enum.
    case IconType::TimeBooster:
        break;
    }
    return Global::Booster::CostTimeBooster;
}

void UIBoosterShop::Hide() { _parts.dialog->Hide(); }

void UIBoosterShop::RefreshGemText() { _parts.gemView->RefreshGemText(); }

glm::vec3 UIBoosterShop::ItemPopPos() const { return _parts.itemPopPos->GameObject().Transform().Position(); }

} // namespace Game::UI

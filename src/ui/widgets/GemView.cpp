/*
 * Shows the current gem count and forwards the button's clicks to the view's own event.
 */
#include "ui/widgets/GemView.h"

#include "engine/scene/GameObject.h"
#include "services/economy/CoinUtils.h"

#include <string>

namespace Game::UI {

void GemView::Awake() {
    // Earlier subscribers are dropped first, so a click does nothing here but raise _onClick.
    _button->OnClickWithInterval().Clear();
    _button->OnClickWithInterval().Subscribe(*this, [this] { _onClick.Invoke(); });
}

void GemView::Show(bool bAddButton) {
    RefreshGemText();
    _addImage->SetActive(bAddButton);
    // Without the plus mark the button is disabled too, leaving a plain display.
    _button->SetInteractable(bAddButton);
    GameObject().SetActive(true);
}

void GemView::RefreshGemText() { _gemText->SetText(std::to_string(GemUtils::GetGem())); }

void GemView::Hide() { GameObject().SetActive(false); }

} // namespace Game::UI

#pragma once
// FailureLayout: the card the two failure dialogs share: a title, the counters along the top, a big picture on a
// halo, a message, the main continue button with its cost, and the fail offer's band with its purchase button. Each
// dialog puts its own picture, texts and continue button in.
#include "ui/Layout.h"

namespace Game::UI {
class GemView;
class LivesView;
class UIIAPButton;
} // namespace Game::UI

namespace Game::UI::FailureLayout {

struct CardParts {
    Layout::DialogParts dialog;
    GemView& gemView;
    LivesView* livesView; // only on a card that asks for it
    UIIAPButton& failOfferButton;
};
struct CardOptions {
    std::string titleKey;
    Icon picture = Icon::Clock;
    std::string messageKey;
    bool lives = false;
};
CardParts Card(Engine::GameObject& screen, const CardOptions& options);

// Where the continue button stands on the card.
Layout::Place ContinuePlace();
// The continue button, green, with its label on the left of the face to leave room for the cost.
Layout::ButtonParts ContinueButton(Engine::GameObject& card, const std::string& textKey);
// The cost on a continue button's right end: a gem and the number the dialog writes.
struct CostParts {
    Engine::GameObject& pill;
    Engine::Label& text;
};
CostParts Cost(Engine::GameObject& face);

} // namespace Game::UI::FailureLayout

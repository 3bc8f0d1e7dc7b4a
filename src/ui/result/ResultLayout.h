#pragma once
// ResultLayout: the pieces the result screens share: a frame that takes every pointer without hiding the solved
// plan, the red ribbon, and the gift gauge.
#include "ui/Layout.h"
#include "ui/result/ResultProgression.h"

namespace Game::UI::Layout {

struct ResultFrameParts {
    UISimpleDialog& dialog;
    Engine::GameObject& panel; // over the whole screen
    Engine::GameObject& card;  // the cream card at the bottom
};
// The animated frame of a result screen: a clear cover over the screen, the ribbon at the top with its title, and a
// card at the bottom that holds the gauge and the buttons.
ResultFrameParts ResultFrame(Engine::GameObject& screen, glm::vec2 cardSize, const std::string& titleKey);
// A red ribbon with folded tails and a title across it.
Engine::GameObject& Ribbon(Engine::GameObject& parent, Place place, const std::string& titleKey);
// A button that pays coins: the coin and its amount on the face, and with an advertisement the video mark at the
// left. The amount label is the button's label.
ButtonParts CoinButton(Engine::GameObject& parent, const std::string& name, Place place, ButtonColor color,
                       bool advertisement);
// Where the solved plan shows: the part of the screen between the ribbon's lower edge and the top of a card of this
// height, as fractions of the screen's height from the top (x the upper edge, y the lower).
glm::vec2 PlanBand(float cardHeight);
// The gift gauge: a bar that fills in coin yellow, its percentage, and the gift box at its end.
ResultProgression& GiftGauge(Engine::GameObject& parent, Place place);

} // namespace Game::UI::Layout

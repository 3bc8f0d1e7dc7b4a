#include "playtest/driver/ButtonRules.h"

#include <algorithm>
#include <string_view>

namespace Playtest::ButtonRules {
namespace {

using State = Game::GameController::State;

// Most wanted first: go on from a result or a gift without an advertisement (opening a chest first), answer a
// dialog or a system prompt,
// start the next level, and close whatever else opens (an advertisement stand-in, an offer, a store sheet) without
// buying.
constexpr std::string_view Plain[] = {"Next", "Claim", "OpenChest", "Ok",     "RateNow",  "Allow",
                                      "Play", "Skip",  "Close",     "Cancel", "NoThanks", "Deny"};

struct Forced {
    State state;
    std::string_view button;
};
// What a booster tutorial makes the player press, and the purchase it may ask to confirm.
constexpr Forced ForcedByTutorial[] = {
    {State::HintTutorial, "HintButton"},
    {State::PaintTutorial, "PaintButton"},
    {State::TimeBoosterTutorial, "TimeBoosterButton"},
    {State::HintTutorial, "Buy"},
    {State::PaintTutorial, "Buy"},
    {State::TimeBoosterTutorial, "Buy"},
};

// A button a home tutorial holds above its dim is the only way on.
constexpr std::string_view HeldByTutorial = "UIHomeTutorial";

std::optional<SeenButton> Named(const std::vector<SeenButton>& seen, std::string_view name) {
    const auto it = std::find_if(seen.begin(), seen.end(), [&](const SeenButton& s) { return s.name == name; });
    return it == seen.end() ? std::nullopt : std::optional<SeenButton>(*it);
}

} // namespace

std::optional<SeenButton> Pick(const std::vector<SeenButton>& seen, State state,
                               const std::vector<std::string>& preferred) {
    for (const std::string& wanted : preferred)
        for (const SeenButton& button : seen)
            if (wanted == button.screen + "/" + button.name)
                return button;
    for (const SeenButton& button : seen)
        if (button.screen == HeldByTutorial)
            return button;
    for (const Forced& forced : ForcedByTutorial)
        if (forced.state == state)
            if (std::optional<SeenButton> button = Named(seen, forced.button))
                return button;
    for (std::string_view name : Plain)
        if (std::optional<SeenButton> button = Named(seen, name))
            return button;
    return std::nullopt;
}

} // namespace Playtest::ButtonRules

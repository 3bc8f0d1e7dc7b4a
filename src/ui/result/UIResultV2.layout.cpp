// The second result: the ad button for triple coins and the plain button side by side under the gift gauge.
#include "ui/result/UIResultV2.h"

#include "ui/result/ResultLayout.h"

namespace Game::UI {

UIResultV2::Parts UIResultV2::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const ResultFrameParts frame = ResultFrame(screen, {920, 520}, "WELL_DONE");
    ResultProgression& gauge = GiftGauge(frame.card, Top({780, 90}, {0, -90}));
    Engine::GameObject& buttons = Row(frame.card, "Buttons", Bottom({840, 200}, {0, 70}), 30);
    const ButtonParts reward = CoinButton(buttons, "Reward", Center({500, 190}), ButtonColor::Green, true);
    const ButtonParts next = CoinButton(buttons, "Next", Center({310, 190}), ButtonColor::Blue, false);
    return {
        .result = {&frame.dialog, &buttons, &reward.button, reward.label, &gauge},
        .nextButton = &next.button,
        .coinText = next.label,
    };
}

} // namespace Game::UI

// The second result: the ad button for triple coins and the plain button side by side under the gift gauge.
#include "ui/result/UIResultV2.h"

#include "ui/result/ResultLayout.h"

namespace Game::UI {

UIResultV2::Parts UIResultV2::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const ResultFrameParts frame = ResultFrame(screen, CardSize, "WELL_DONE");
    Engine::GameObject& content = Column(frame.card, "Content", Center({840, 400}), 60);
    ResultProgression& gauge = GiftGauge(content, Center({780, 90}));
    Engine::GameObject& buttons = Row(content, "Buttons", Center({840, 200}), 30);
    const ButtonParts reward = CoinButton(buttons, "Reward", Center({500, 190}), ButtonColor::Green, true);
    const ButtonParts next = CoinButton(buttons, "Next", Center({310, 190}), ButtonColor::Blue, false);
    return {
        .result = {&frame.dialog, &buttons, &reward.button, reward.label, &gauge},
        .nextButton = &next.button,
        .coinText = next.label,
    };
}

} // namespace Game::UI

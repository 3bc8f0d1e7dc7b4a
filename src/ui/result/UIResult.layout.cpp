// The result: "Well done!" on the ribbon, and a card with the gift gauge, the ad button for triple coins and the
// plain next button (two layouts of it, chosen by remote configuration).
#include "ui/result/UIResult.h"

#include "ui/result/ResultLayout.h"

namespace Game::UI {

UIResult::Parts UIResult::Build(Engine::GameObject& screen) {
    using namespace Layout;
    const ResultFrameParts frame = ResultFrame(screen, CardSize, "WELL_DONE");
    // Gauge over buttons; either alone (a daily challenge, a full gauge) stands in the middle of the card.
    Engine::GameObject& content = Column(frame.card, "Content", Center({780, 520}), 50);
    ResultProgression& gauge = GiftGauge(content, Center({780, 90}));
    Engine::GameObject& buttons = Node(content, "Buttons", Center({780, 350}));
    const ButtonParts reward = CoinButton(buttons, "Reward", Top({760, 190}), ButtonColor::Green, true);
    reward.label->SetText("x3");
    Engine::GameObject& pattern1 = Fill(buttons, "Pattern1");
    const ButtonParts next1 = CoinButton(pattern1, "Next", Bottom({520, 140}), ButtonColor::Blue, false);
    Engine::GameObject& pattern2 = Fill(buttons, "Pattern2");
    const ButtonParts next2 = CoinButton(pattern2, "Next", Bottom({520, 140}), ButtonColor::Blue, false);
    return {
        .result = {&frame.dialog, &buttons, &reward.button, reward.label, &gauge},
        .buttonsPattern1 = &pattern1,
        .buttonsPattern2 = &pattern2,
        .nextButton1 = &next1.button,
        .nextButton2 = &next2.button,
        .coinText1 = next1.label,
        .coinText2 = next2.label,
    };
}

} // namespace Game::UI

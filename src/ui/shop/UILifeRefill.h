#pragma once
// UILifeRefill: the lives dialog: the count and the time to the next life, kept live while shown; a life for a
// rewarded ad, a full refill for gems, and the gem counter that leads to the shop. It grants nothing itself: a
// press sets Result (Get only once the ad has closed rewarded) and the flow acts, clears it and waits again.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/GemView.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <glm/glm.hpp>
#include <string>

namespace Game::UI {

class UILifeRefill : public SingletonComponent<UILifeRefill> {
public:
    static constexpr const char* ScreenName = "UILifeRefill";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Get = 2, Refill = 3, Gem = 4 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIRewardButton> getButton;
        Engine::Ref<UIAppButton> refillButton;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<Engine::Label> lifeText;
        Engine::Ref<Engine::Label> timeText;
        Engine::Ref<GemView> gemView;
        Engine::Ref<Engine::GameObject> panel; // where granted lives fly from
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UILifeRefill(Parts parts) : _parts(std::move(parts)) {}

    void Show();
    void Hide();
    void ClearResult() { _result = ResultType::None; }
    void RefreshGemText() { _parts.gemView->RefreshGemText(); }
    ResultType Result() const { return _result; }
    glm::vec3 Center() const;

    // "FULL" from five lives on (unlimited lives count as five), else the wait as 01:35.
    static std::string TimeText(int lives, int secondsLeft);

protected:
    void Awake() override;
    void Update() override;

private:
    void OnGetClicked();
    void Refresh();

    Parts _parts;
    ResultType _result = ResultType::None;
    bool _bShow = false;
};

} // namespace Game::UI

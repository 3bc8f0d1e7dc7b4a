#pragma once
// UIColorMode: the sheet at the foot of the screen where the player picks the colour pattern of a bought prop while
// the room stays in view above it. Numbered pattern toggles, previous and next, confirm, a rewarded-ad button for
// patterns unlocked by watching an advertisement, and a button that puts the prop into storage. The colour flow
// polls Result every frame: Selected asks it to preview ResultPattern and call Refresh; Confirm, Claim and
// Storage end the choice.
// Contract: toggle i stands for pattern i + 1; toggles are made as a prop needs them and never destroyed, so spare
// ones are hidden. A toggle reports only a real change, and the pattern already chosen is ignored, so drawing
// the view never feeds back into a selection.
// Misuse: reading ResultPattern as the saved pattern (it is the one shown, possibly a locked reward pattern).
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/widgets/ToggleGroup.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UIAppToggle.h"
#include "ui/widgets/UIRewardButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <functional>
#include <vector>

namespace Game::UI {

class UIColorMode : public SingletonComponent<UIColorMode> {
public:
    static constexpr const char* ScreenName = "UIColorMode";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Confirm = 1, Claim = 2, Selected = 3, Storage = 4 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> confirmButton;
        Engine::Ref<UIAppButton> buyButton;
        Engine::Ref<UIAppButton> leftButton;
        Engine::Ref<UIAppButton> rightButton;
        Engine::Ref<UIAppButton> storageButton;
        Engine::Ref<UIRewardButton> rewardButton;
        Engine::Ref<Engine::Label> buyCoinText;
        Engine::Ref<Engine::ToggleGroup> toggleGroup;
        // Makes toggle number n (1-based) under the group.
        std::function<UIAppToggle&(int n)> makeToggle;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIColorMode(Parts parts) : _parts(std::move(parts)) {}

    void Show(int pattern, int cost, int patternMax, std::vector<int> bRewardPatternNum, bool bStorage);
    void Refresh(int pattern);
    void Hide();
    bool IsShow() const { return _parts.dialog->IsShow(); }

    ResultType Result() const { return _result; }
    int ResultPattern() const { return _resultPattern; }
    // The toggles made so far, for the test player to press.
    const std::vector<Engine::Ref<UIAppToggle>>& Toggles() const { return _toggles; }
    UIAppButton& RewardButton() const { return _parts.rewardButton->Button(); }

protected:
    void Awake() override;

private:
    void MakeTogglesUpTo(int count);
    void DrawView(int pattern);
    void Select(int pattern);
    void OnToggle(int pattern, bool isOn);
    void OnRewardClicked();
    bool IsRewardPattern(int pattern) const;

    Parts _parts;
    std::vector<Engine::Ref<UIAppToggle>> _toggles;
    std::vector<int> _bRewardPatternNum;
    int _patternMax = 1;
    ResultType _result = ResultType::None;
    int _resultPattern = 1;
};

} // namespace Game::UI

#pragma once
// UIReviewDialog: asks the player for a rating. It opens with all five stars lit; a tap on a star lights it and
// those before it. Rate now answers Rated (the flow reads StarCount), no thanks and close both answer Close.
#include "data/singleton/SingletonComponent.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/hub/ReviewStar.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <vector>

namespace Game::UI {

class UIReviewDialog : public SingletonComponent<UIReviewDialog> {
public:
    static constexpr const char* ScreenName = "UIReviewDialog";
    static constexpr int ScreenOrder = SortingOrder::Dialog + 3;

    enum class ResultType { None = 0, Rated = 1, Close = 2 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        std::vector<Engine::Ref<ReviewStar>> starViews; // left to right
        Engine::Ref<UIAppButton> rateNowButton;
        Engine::Ref<UIAppButton> noThanksButton;
        Engine::Ref<UIAppButton> closeButton;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIReviewDialog(Parts parts)
        : _parts(std::move(parts)), _starCount(static_cast<int>(_parts.starViews.size())) {}

    void Show();
    void Hide();
    ResultType Result() const { return _result; }
    int StarCount() const { return _starCount; }

    void OnClickStarView(int clickIndex);
    void OnClickRateNow() { _result = ResultType::Rated; }
    void OnClickNoThanks() { _result = ResultType::Close; }
    void OnClickClose() { _result = ResultType::Close; }

protected:
    void Awake() override;

private:
    Parts _parts;
    int _starCount;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI

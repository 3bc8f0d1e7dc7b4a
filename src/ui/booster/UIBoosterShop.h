#pragma once
// UIBoosterShop: sells one kind of booster, three at a time, for gems. Show(kind) clears the result, reads the gem
// balance and shows exactly that kind's picture; the buy button answers Buy, the gem counter Gem and the close
// button Close. It spends and grants nothing itself: the flow does, after checking the balance.
// Misuse: reading ItemPopPos before the screen is laid out (it is the centre of the picture on the canvas).
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/GemView.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

#include <array>
#include <glm/glm.hpp>

namespace Game::UI {

class UIBoosterShop : public SingletonComponent<UIBoosterShop> {
public:
    static constexpr const char* ScreenName = "UIBoosterShop";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Close = 1, Buy = 2, Gem = 3 };
    enum class IconType { TimeBooster = 0, Hint = 1, Paint = 2 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> buyButton;
        Engine::Ref<UIAppButton> closeButton;
        Engine::Ref<Engine::Label> costText;
        Engine::Ref<GemView> gemView;
        Engine::Ref<Engine::RectTransform> itemPopPos;
        // One picture per kind, in the order of IconType.
        std::array<Engine::Ref<Engine::GameObject>, 3> icons;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIBoosterShop(Parts parts) : _parts(std::move(parts)) {}

    void Show(IconType iconType);
    // The gems one purchase of the kind costs.
    static int Cost(IconType iconType);
    void Hide();
    void ClearResult() { _result = ResultType::None; }
    void RefreshGemText();
    ResultType Result() const { return _result; }
    // Where bought boosters fly from, in world space.
    glm::vec3 ItemPopPos() const;

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI

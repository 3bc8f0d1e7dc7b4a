#pragma once
// UIProperty: a spare offer to extend the ground for its price. No flow shows it. Show resets Result; back answers
// Back, and expand answers Expand only while nothing has been answered, so a second press cannot buy twice.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIProperty : public SingletonComponent<UIProperty> {
public:
    static constexpr const char* ScreenName = "UIProperty";
    static constexpr int ScreenOrder = SortingOrder::Dialog;

    enum class ResultType { None = 0, Back = 1, Expand = 2, InsufficientCoin = 3 };

    struct Parts {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<UIAppButton> backButton;
        Engine::Ref<UIAppButton> expandButton;
        Engine::Ref<Engine::Label> costText;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIProperty(Parts parts) : _parts(std::move(parts)) {}

    void Show(bool isImmediately);
    void Hide();
    ResultType Result() const { return _result; }

protected:
    void Awake() override;

private:
    Parts _parts;
    ResultType _result = ResultType::None;
};

} // namespace Game::UI

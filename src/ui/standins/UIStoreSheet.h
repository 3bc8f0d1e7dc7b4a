#pragma once
// UIStoreSheet: the desktop store's confirmation sheet. It opens when the stand-in asks the player to confirm a
// purchase, names the product and its price, and says that no money is charged. Buy confirms the purchase; Cancel
// and the back key cancel it. It closes when the stand-in closes its sheet.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Label.h"
#include "platform/Store.h"
#include "ui/standins/StandInOrder.h"
#include "ui/widgets/UIAppButton.h"
#include "ui/widgets/UISimpleDialog.h"

namespace Game::UI {

class UIStoreSheet : public SingletonComponent<UIStoreSheet> {
public:
    static constexpr const char* ScreenName = "UIStoreSheet";
    static constexpr int ScreenOrder = StandInOrder::SystemPrompt;

    struct Layout {
        Engine::Ref<UISimpleDialog> dialog;
        Engine::Ref<Engine::Label> product;
        Engine::Ref<Engine::Label> price;
        Engine::Ref<UIAppButton> buy;
        Engine::Ref<UIAppButton> cancel;
    };
    static Layout Build(Engine::GameObject& screen);

    explicit UIStoreSheet(const Layout& layout)
        : _dialog(layout.dialog), _product(layout.product), _price(layout.price), _buy(layout.buy),
          _cancel(layout.cancel) {}

    bool IsShown() const { return _dialog->IsShow(); }
    UIAppButton& BuyButton() { return *_buy; }
    UIAppButton& CancelButton() { return *_cancel; }

protected:
    void Awake() override;

private:
    void Open(const Platform::StoreProduct& product);

    Engine::Ref<UISimpleDialog> _dialog;
    Engine::Ref<Engine::Label> _product;
    Engine::Ref<Engine::Label> _price;
    Engine::Ref<UIAppButton> _buy;
    Engine::Ref<UIAppButton> _cancel;
};

} // namespace Game::UI

#pragma once
// UIIAPButton: sells one store product. It shows the price the store gives ("Loading..." until the store lists the
// product, nothing once owned), and a click covers the screen with the loading veil and starts the purchase. The
// veil stays until the store reports: success plays the reward fly-in from the button and raises
// OnPurchaseSuccessCallback; failure raises OnPurchaseFailedCallback. The goods are granted by the purchase service,
// except the fail offer's, which this button grants only when its host's OnReflectFailOffer says yes.
// Misuse: granting a product's goods in a success handler (the service has already granted them).
#include "engine/canvas/Label.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "services/purchases/StoreAdapter.h"
#include "ui/widgets/UIAppButton.h"

#include <functional>
#include <string>

namespace Game::UI {

class UIIAPButton : public Engine::Component {
public:
    // Every part but the button may be absent.
    struct Parts {
        Game::IAPProduct product = Game::IAPProduct::None;
        Engine::Ref<UIAppButton> button;
        Engine::Ref<Engine::Label> priceText;
        Engine::Ref<Engine::Label> priceTextMesh;
        Engine::Ref<Engine::GameObject> purchase;
        Engine::Ref<Engine::GameObject> purchased;
    };
    explicit UIIAPButton(Parts parts) : _parts(std::move(parts)) {}

    Game::IAPProduct IAPProduct() const { return _parts.product; }
    UIAppButton& Button() const { return *_parts.button; }

    // The price, whether it can be bought and whether it is owned, as the store and the save say now.
    void RefreshContent();
    void OnClick();

    Engine::Event<> OnPurchaseFailedCallback;
    Engine::Event<> OnPurchaseSuccessCallback;
    // Asked whether the host grants the fail offer now; unset, it never does.
    std::function<bool()> OnReflectFailOffer;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    bool ReflectFailOffer(Game::IAPProduct product);
    void OnPurchaseSuccess(Game::IAPProduct product);
    void OnPurchaseFailed();
    void Subscribe();
    void Unsubscribe();
    void SetPriceText(const std::string& text);

    Parts _parts;
    Engine::Subscription _successSubscription;
    Engine::Subscription _failedSubscription;
    bool _reflecting = false;
};

} // namespace Game::UI

#pragma once
// UICoin: the coin counter of the screen header, and where flying coins land. It only shows: balances change through
// the economy, and the flow or the screen then sets or counts the counter. Under the remote switch "timelimit" the
// header uses its second layout, chosen afresh at every write, so a switch between Show and SetCoin is honoured.
#include "data/singleton/SingletonComponent.h"
#include "engine/async/Tween.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Label.h"
#include "ui/SortingOrder.h"

namespace Game::UI {

class UICoin : public SingletonComponent<UICoin> {
public:
    static constexpr const char* ScreenName = "UICoin";
    static constexpr int ScreenOrder = SortingOrder::Counter;
    static constexpr float CountSeconds = 1;

    struct Parts {
        Engine::Ref<Engine::Canvas> canvas;
        Engine::Ref<Engine::GameObject> headerCoin;
        Engine::Ref<Engine::GameObject> headerCoinV2;
        Engine::Ref<Engine::Label> headerCoinText;
        Engine::Ref<Engine::Label> headerCoinTextV2;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UICoin(Parts parts) : _parts(std::move(parts)) {}

    void Show(int coin);
    void Hide();
    void SetCoin(int coin);
    // Counts the label from Coin to the new value over a second; Coin follows the label.
    void PlaySetCoin(int coin);
    // Set together with the label by SetCoin, so a count or a fly always starts from what is shown.
    int Coin() const { return _coin; }
    Engine::Label& HeaderCoinText() const;

protected:
    void Awake() override;

private:
    Parts _parts;
    int _coin = 0;
    Engine::Tween _count;
};

} // namespace Game::UI

#pragma once
// AddRoomCell: one row of the room shop, made for one room template (BlockPrefabName). Setup shows it with an id,
// a title and a price; SetOwnedState swaps the buy face for the owned face and makes the buy button inert. The buy
// button raises OnBuyButtonClicked with the id given to Setup.
#include "engine/canvas/Label.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

#include <string>

namespace Game::UI {

class AddRoomCell : public Engine::Component {
public:
    struct Parts {
        std::string blockPrefabName;
        Engine::Ref<Engine::Label> titleText;
        Engine::Ref<Engine::Label> coinText;
        Engine::Ref<UIAppButton> buyButton;
        Engine::Ref<Engine::GameObject> buy;
        Engine::Ref<Engine::GameObject> owned;
    };

    explicit AddRoomCell(Parts parts) : _parts(std::move(parts)) {}

    const std::string& BlockPrefabName() const { return _parts.blockPrefabName; }
    int Id() const { return _id; }
    void Setup(int id, const std::string& title, int cost);
    void SetOwnedState(bool bOwned);
    Engine::Event<int>& OnBuyButtonClicked() { return _onBuyButtonClicked; }

protected:
    void Awake() override;

private:
    Parts _parts;
    int _id = 0;
    Engine::Event<int> _onBuyButtonClicked;
};

} // namespace Game::UI

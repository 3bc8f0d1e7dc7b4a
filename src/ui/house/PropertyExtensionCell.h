#pragma once
// PropertyExtensionCell: the buy cell over one property extension not yet bought. Setup places it over the area
// (world position, size in grid cells) and shows the price, or the locked face. The locked face takes every press
// over the cell, since neither the cell nor the purchase checks the lock; the buy button raises OnBuyButtonClicked
// with the id. The overlay moves the cell's rect to where the area shows on screen each frame.
// Misuse: setting RootRect's size directly; the buy button then overhangs a narrow area.
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

#include <glm/glm.hpp>

namespace Game::UI {

class PropertyExtensionCell : public Engine::Component {
public:
    struct Parts {
        Engine::Ref<Engine::RectTransform> rootRect;
        Engine::Ref<Engine::Label> coinText;
        Engine::Ref<UIAppButton> buyButton;
        Engine::Ref<Engine::GameObject> lock;
        Engine::Ref<Engine::GameObject> unlock;
    };

    explicit PropertyExtensionCell(Parts parts) : _parts(std::move(parts)) {}

    void Setup(int id, int cost, glm::vec3 position, float width, float height, bool bLock);
    int Id() const { return _id; }
    bool IsLocked() const { return _locked; }
    glm::vec3 WorldPosition() const { return _position; }
    glm::vec2 WorldSize() const { return _size; }
    Engine::RectTransform& RootRect() const { return *_parts.rootRect; }
    // Gives the cell the size its area shows at on screen; the buy button shrinks to stay within a narrow area.
    void SetScreenSize(glm::vec2 size);
    Engine::Event<int>& OnBuyButtonClicked() { return _onBuyButtonClicked; }

protected:
    void Awake() override;

private:
    Parts _parts;
    int _id = 0;
    bool _locked = false;
    glm::vec3 _position{0};
    glm::vec2 _size{1};
    Engine::Event<int> _onBuyButtonClicked;
};

} // namespace Game::UI

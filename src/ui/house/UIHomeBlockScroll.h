#pragma once
// UIHomeBlockScroll: the tray under the house in the floor plan, a horizontal strip of placeholders, one for each
// bought room not yet placed. The edit blocks are 3D rooms; each follows an anchor on the ground that the tray keeps
// under its placeholder, so they scroll with the strip. CreateTraceUI makes a placeholder sized for a room and
// returns its anchor; hiding the anchor hides the placeholder at the next RebuildLayout. The rooms rest on a card
// laid on the ground under the strip, shown with the tray. While scrolling is
// disabled (a room is being dragged out) the strip stays where it was. The strip lies on the layer
// "IgnorePointerOver", so a drag that crosses it goes on. It starts hidden. Placeholders are never removed.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/LinearLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/widgets/ScrollRect.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"

#include <functional>
#include <vector>

namespace Game::UI {

class UIHomeBlockScroll : public SingletonComponent<UIHomeBlockScroll> {
public:
    static constexpr const char* ScreenName = "UIHomeBlockScroll";
    static constexpr int ScreenOrder = SortingOrder::Hud;

    struct Parts {
        Engine::Ref<Engine::GameObject> canvas;
        Engine::Ref<Engine::ScrollRect> scrollRect;
        // Makes one placeholder under the content.
        std::function<Engine::RectTransform&(Engine::GameObject& content)> dummyRect;
        Engine::Ref<Engine::HorizontalLayoutGroup> horizontalLayoutGroup;
        // Where the anchors of the edit blocks live in the world.
        Engine::Ref<Engine::GameObject> anchorRoot;
        // The slab the rooms rest on, laid on the ground under the strip; sized by the card's template size.
        Engine::Ref<Engine::GameObject> card;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIHomeBlockScroll(Parts parts) : _parts(std::move(parts)) {}

    void Show();
    void Hide();
    bool IsShown() const { return _parts.canvas->ActiveSelf(); }
    void RebuildLayout();
    void EnableScroll() { _scrollEnable = true; }
    void DisableScroll() { _scrollEnable = false; }
    Engine::Transform& CreateTraceUI(float blockSize, float scale);
    // The placeholders standing in the strip now, one per room waiting in the tray.
    int ShownPlaceholders() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Dummy {
        Engine::Ref<Engine::RectTransform> rect;
        Engine::Ref<Engine::GameObject> anchor;
    };

    Engine::RectTransform& Content() const { return *_parts.scrollRect->Content(); }
    void SyncPlaceholders();
    void MoveAnchors();
    void LayCard();

    Parts _parts;
    std::vector<Dummy> _dummyList;
    float _fixedXPosition = 0;
    bool _scrollEnable = false;
};

} // namespace Game::UI

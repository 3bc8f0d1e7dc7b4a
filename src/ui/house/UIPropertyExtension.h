#pragma once
// UIPropertyExtension: one buy cell over each property extension not yet bought, across all houses, following the
// houses on screen. Show makes cells up to the list's length (they are reused, never destroyed), hides the rest
// and resets Result; a buy press sets Buy and ResultId. Nothing here sets Close. The overlay lies on the layer
// "IgnorePointerOver", so a room dragged over it keeps moving.
#include "data/singleton/SingletonComponent.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Ref.h"
#include "ui/SortingOrder.h"
#include "ui/house/PropertyExtensionCell.h"

#include <functional>
#include <vector>

namespace Game::UI {

class UIPropertyExtension : public SingletonComponent<UIPropertyExtension> {
public:
    static constexpr const char* ScreenName = "UIPropertyExtension";
    static constexpr int ScreenOrder = SortingOrder::Hud - 1;

    enum class ResultType { None = 0, Close = 1, Buy = 2 };

    struct ExtensionData {
        int Cost = 0;
        float Height = 0;
        int Id = 0;
        bool Locked = false;
        glm::vec3 Position{0};
        float Width = 0;
    };

    struct Parts {
        Engine::Ref<Engine::GameObject> canvas;
        // Makes one cell under the content root.
        std::function<PropertyExtensionCell&(Engine::GameObject& contentRoot)> cellTemplate;
        Engine::Ref<Engine::GameObject> contentRoot;
    };
    static Parts Build(Engine::GameObject& screen);

    explicit UIPropertyExtension(Parts parts) : _parts(std::move(parts)) {}

    void Show(const std::vector<ExtensionData>& extensionDataList);
    void Hide();
    ResultType Result() const { return _result; }
    int ResultId() const { return _resultId; }
    // The cells made so far, shown or not.
    const std::vector<Engine::Ref<PropertyExtensionCell>>& Cells() const { return _cells; }

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    void Follow(PropertyExtensionCell& cell) const;

    Parts _parts;
    std::vector<Engine::Ref<PropertyExtensionCell>> _cells;
    ResultType _result = ResultType::None;
    int _resultId = 0;
};

} // namespace Game::UI

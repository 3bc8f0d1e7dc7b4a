#pragma once
// StorageCell: one stored prop in the storage list: the room it belongs to, its own description and a take-out
// button that reports the entry's upgrade id. A recycled cell is set up again and reports only its new entry.
#include "engine/canvas/Label.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "ui/widgets/UIAppButton.h"

#include <string>

namespace Game::UI {

struct StorageData {
    std::string Desc;
    std::string Title;
    int UpgradeId = 0;
};

class StorageCell : public Engine::Component {
public:
    StorageCell(Engine::Label& titleText, Engine::Label& descText, UIAppButton& takeOutButton)
        : _titleText(&titleText), _descText(&descText), _takeOutButton(&takeOutButton) {}

    void Setup(StorageData storageData);
    const StorageData& Data() const { return _storageData; }
    UIAppButton& TakeOutButton() const { return *_takeOutButton; }
    Engine::Event<int>& OnStorageButtonClicked() { return _onStorageButtonClicked; }

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Label> _titleText;
    Engine::Ref<Engine::Label> _descText;
    Engine::Ref<UIAppButton> _takeOutButton;
    StorageData _storageData;
    Engine::Event<int> _onStorageButtonClicked;
};

} // namespace Game::UI

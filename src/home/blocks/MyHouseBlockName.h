#pragma once
// MyHouseBlockName: the room's name lying on its floor in the floor plan, in the player's language. It drives the
// board's name label, so a room reads the same in a level and in a house.
#include "board/gimmicks/BlockName.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace Game {

class MyHouseBlockName : public Engine::Component {
public:
    void SetLabel(BlockName& label) { _label = label; }
    // Shows the localized room name of an English room-name key.
    void Set(const std::string& textKey);
    std::string Text() const { return _label ? _label->Text() : std::string(); }

private:
    Engine::Ref<BlockName> _label;
};

} // namespace Game

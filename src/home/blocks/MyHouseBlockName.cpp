/*
 * Passes the room-name key on to the label, and does nothing without one.
 */
#include "home/blocks/MyHouseBlockName.h"

namespace Game {

void MyHouseBlockName::Set(const std::string& textKey) {
    if (_label)
        _label->Set(textKey);
}

} // namespace Game

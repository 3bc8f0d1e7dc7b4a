#pragma once
// InputUtils: whether the pointer is over the screen's interface, so that a press on a button never reaches the
// board. Both tests read the interface as it was last drawn; call them from a frame's update, after the event
// system has processed the frame's input.
#include <string_view>

namespace Game::InputUtils {

// Over any interface object, as the event system saw the mouse, or as a hit test at the first touch finds it.
bool IsPointerOverUIObject();
// Over an interface object on a layer other than ignoreLayerName, at the first touch or else the mouse.
bool IsPointerOverUIObject(std::string_view ignoreLayerName);

} // namespace Game::InputUtils

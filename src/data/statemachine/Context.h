#pragma once

namespace Game {

// The default owner data of SimpleStateMachineAsync: nothing.
class Context {};

} // namespace Game

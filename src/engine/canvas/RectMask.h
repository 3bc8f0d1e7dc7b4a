#pragma once
// RectMask: clips everything below it, drawing and pointer hits alike, to its rectangle (scroll views, lists).
// Rotated masks clip to their bounding box.
#include "engine/scene/Component.h"

namespace Engine {

class RectMask final : public Component {};

} // namespace Engine

#pragma once
// WorldCanvasDrawer: hands a world-space canvas's draw list to every camera that sees its layer, after the opaque
// meshes. A canvas set to world space gets one by itself.
#include "engine/render/WorldDrawable.h"

namespace Engine {

class WorldCanvasDrawer : public WorldDrawable {
public:
    void FillDrawList(DrawList& list, const Camera& camera) override;
};

} // namespace Engine

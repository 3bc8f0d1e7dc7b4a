#pragma once
// WorldDrawable: a component that draws itself as textured triangles in world space (sprites, particles,
// world-space text). Each camera that sees its layer asks it to fill the camera's world draw list after the
// opaque meshes; lower SortingOrder draws first. Subclasses that override OnEnable or OnDisable call these.
#include "engine/render/DrawList.h"
#include "engine/render/EnabledList.h"
#include "engine/scene/Component.h"

namespace Engine {

class Camera;

class WorldDrawable : public Component {
public:
    virtual void FillDrawList(DrawList& list, const Camera& camera) = 0;

    int SortingOrder() const { return _sortingOrder; }
    void SetSortingOrder(int order) { _sortingOrder = order; }

    static const std::vector<WorldDrawable*>& Enabled();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int _sortingOrder = 0;
    EnabledSlot _slot;
};

// Appends one quad (two triangles) to a draw list, reusing the last command when the texture matches.
void AppendQuad(DrawList& list, const glm::vec3 corners[4], const glm::vec2 uvs[4], glm::u8vec4 color,
                TextureId texture);

} // namespace Engine

#pragma once
// Light: the scene's sun. One directional light shades lit materials and casts soft shadows; the sky and ground
// colours light what faces up and down. With several enabled the first found is used.
#include "engine/render/EnabledList.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>

namespace Engine {

class Light : public Component {
public:
    // The light travels along the object's forward direction.
    glm::vec3 Direction() const;

    glm::vec3 Color() const { return _color; }
    void SetColor(glm::vec3 color) { _color = color; }
    float Intensity() const { return _intensity; }
    glm::vec3 SkyColor() const { return _sky; }
    glm::vec3 GroundColor() const { return _ground; }

    bool Shadows() const { return _shadows; }
    // 0 leaves no shadow, 1 a black one.
    float ShadowStrength() const { return _shadowStrength; }
    // Width of the soft edge, in world units.
    float ShadowSoftness() const { return _shadowSoftness; }
    void SetShadowSoftness(float texels) { _shadowSoftness = texels; }

    // How far in front of a perspective camera shadows reach; the shadow map covers only what lies that near, so it
    // stays sharp enough for contact shadows even when the world is wide.
    float ShadowDistance() const { return _shadowDistance; }

    static Light* Sun();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    glm::vec3 _color{1.0f, 0.97f, 0.92f};
    float _intensity = 0.5f;
    glm::vec3 _sky{0.53f, 0.53f, 0.57f};
    glm::vec3 _ground{0.34f, 0.32f, 0.31f};
    bool _shadows = true;
    float _shadowStrength = 0.55f;
    float _shadowSoftness = 0.12f;
    float _shadowDistance = 60;
    EnabledSlot _slot;
};

} // namespace Engine

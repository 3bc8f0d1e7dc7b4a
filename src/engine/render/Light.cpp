/*
 * Keeps the enabled lights in one shared list that each joins and leaves through its slot; the
 * front member serves as the sun.
 */
#include "engine/render/Light.h"

#include "engine/scene/GameObject.h"

namespace Engine {

namespace {
EnabledList<Light>& List() {
    static EnabledList<Light> list;
    return list;
}
} // namespace

glm::vec3 Light::Direction() const { return GameObject().Transform().Forward(); }

Light* Light::Sun() { return List().Members().empty() ? nullptr : List().Members().front(); }

void Light::OnEnable() { List().Add(*this, _slot); }
void Light::OnDisable() { List().Remove(_slot); }

} // namespace Engine

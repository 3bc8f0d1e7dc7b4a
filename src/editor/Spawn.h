#pragma once
// Makes an editor object from its template under a parent, at a local position, and gives its component.
// Throws std::runtime_error naming the address when there is no such template or it lacks the component.
#include "engine/scene/GameObject.h"
#include "engine/scene/Templates.h"

#include <glm/glm.hpp>
#include <stdexcept>
#include <string>

namespace StageEdit {

template <typename T>
T& Spawn(const std::string& address, Engine::Transform& parent, glm::vec3 localPosition = glm::vec3(0)) {
    Engine::Ref<Engine::GameObject> object = Engine::Templates::Instantiate(address, &parent);
    T* component = object ? object->GetComponent<T>() : nullptr;
    if (!component)
        throw std::runtime_error("The editor's template " + address + " is missing");
    object->Transform().SetLocalPosition(localPosition);
    return *component;
}

} // namespace StageEdit

#pragma once
// Templates: object trees made on demand from a registered builder, by address ("…/Name.prefab").
// An instance is wired as a whole: its Awake callbacks run after the builder has finished.
#include "engine/core/Ref.h"
#include "engine/scene/GameObject.h"

#include <functional>
#include <string>

namespace Engine::Templates {

// Fills the root object, which already exists under the parent the instance is made for.
using Builder = std::function<void(GameObject& root)>;

void Register(const std::string& address, Builder builder);
// Templates that take long to list (their builders are read from content files) are registered by a registrar
// that runs once, on the first lookup: a start that never looks one up does not wait for it.
void RegisterLater(std::function<void()> registrar);
bool Exists(const std::string& address);
// A new instance in the active scene (or the parent's scene); an unknown address logs an error and gives nothing.
Ref<GameObject> Instantiate(const std::string& address, Transform* parent = nullptr);
// Forgets the templates and the registrars that have not run.
void Clear();

} // namespace Engine::Templates

/*
 * Keeps builders by address and makes object trees from them. Queued registrars run before a
 * lookup, so Exists and Instantiate also see what they register. Instantiate then creates the root
 * and runs its builder inside the scene's Wire, which holds back Awake until the tree is complete.
 */
#include "engine/scene/Templates.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <map>
#include <utility>
#include <vector>

namespace Engine::Templates {
namespace {

// A local static is made on first call, so templates can be registered while other globals are
// still being set up.
std::map<std::string, Builder, std::less<>>& Registry() {
    static std::map<std::string, Builder, std::less<>> registry;
    return registry;
}

std::vector<std::function<void()>>& Registrars() {
    static std::vector<std::function<void()>> registrars;
    return registrars;
}

// A registrar may add another; each runs once.
void RunRegistrars() {
    // The list is swapped out before the loop, so a registrar that adds another does not disturb
    // the iteration; the outer loop picks up the addition.
    while (!Registrars().empty())
        for (const std::function<void()>& registrar : std::exchange(Registrars(), {}))
            registrar();
}

// "Assets/_Game/Props/Chair.prefab" names its instances "Chair".
std::string InstanceName(const std::string& address) {
    // The folder goes first, so a dot in a folder name is not taken for the extension. Only the
    // last dot counts: "Props/Chair.v2.prefab" gives "Chair.v2".
    const auto slash = address.find_last_of('/');
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    if (const auto dot = name.find_last_of('.'); dot != std::string::npos)
        name.resize(dot);
    return name;
}

} // namespace

void Register(const std::string& address, Builder builder) { Registry()[address] = std::move(builder); }

void RegisterLater(std::function<void()> registrar) { Registrars().push_back(std::move(registrar)); }

bool Exists(const std::string& address) {
    RunRegistrars();
    return Registry().contains(address);
}

Ref<GameObject> Instantiate(const std::string& address, Transform* parent) {
    RunRegistrars();
    const auto found = Registry().find(address);
    if (found == Registry().end()) {
        Log::Error("Template '" + address + "' is not registered");
        return {};
    }
    Scene& scene = parent ? parent->GameObject().Scene() : SceneManager::Active();
    GameObject* root = nullptr;
    const Builder& build = found->second;
    // Inside another build of the same scene this Wire is nested, and Awake waits until the
    // outermost build ends.
    scene.Wire([&] {
        root = &scene.CreateObject(InstanceName(address), parent);
        build(*root);
    });
    return Ref<GameObject>(root);
}

void Clear() {
    Registry().clear();
    Registrars().clear();
}

} // namespace Engine::Templates

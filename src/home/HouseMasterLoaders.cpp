#include "home/HouseMasterLoaders.h"

#include "engine/assets/AssetStore.h"

#include <stdexcept>

namespace Game {
namespace {

Engine::Task<std::string> LoadText(std::string address, Engine::CancellationToken ct) {
    ct.ThrowIfCancellationRequested();
    std::optional<std::string> text = Engine::Assets::LoadText(address);
    if (!text)
        throw std::runtime_error("The house master " + address + " is not found.");
    co_return std::move(*text);
}

} // namespace

Engine::Task<std::string> MyHouseBlockMasterLoader::LoadAsync(Engine::CancellationToken ct) {
    return LoadText(Address, std::move(ct));
}

Engine::Task<std::string> PropertyMasterLoader::LoadAsync(Engine::CancellationToken ct) {
    return LoadText(Address, std::move(ct));
}

Engine::Task<std::string> UpgradeMasterLoader::LoadAsync(Engine::CancellationToken ct) {
    return LoadText(Address, std::move(ct));
}

} // namespace Game

#pragma once
// MyHousePropLoader: the templates of prop looks, by look name ("{PrefabName}_{PropName}_{n|default}"). Besides
// the whole cache it gives back single looks, batch by batch: the colour chooser loads every look of one prop
// and afterwards lets go of those not chosen.
#include "board/PropsLoader.h"

namespace Game {

class MyHousePropLoader : public PropsLoader {
public:
    static constexpr std::string_view Folder = "Assets/_Game/MyHouse/Blocks/_Props/";

    MyHousePropLoader() : PropsLoader(std::string(Folder), "Prop") {}
    // Throws std::out_of_range "No Prop prefab found for NAME" when it is not cached.
    const PropsTemplate& GetPropPrefab(const std::string& name) const { return Get(name); }
    void Dispose() override { DisposeAll(); }
    void DisposeAll() { PropsLoader::Dispose(); }
    // Gives back the batch of each name (the whole batch) and forgets the names; others of it stay cached.
    void Dispose(const std::set<std::string>& names) { DisposeNames(names); }
    // Loads the looks of a room just placed, on the spot, without keeping the batch.
    void LoadSync(std::set<std::string> names) { LoadNow(std::move(names)); }
};

} // namespace Game

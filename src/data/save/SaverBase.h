#pragma once
// SaverBase<TSaver, TData>: the one cached copy of a save record. Data() loads it on first use (the record's
// defaults when nothing readable is stored) and every caller shares it; Save() writes it. TSaver names the key with
// `static constexpr std::string_view Key`, the record's class name, which the file name is derived from.
// Misuse: holding the reference from Data() across Delete(), which drops the cached record.
#include "data/save/SaveData.h"
#include "engine/core/Log.h"

#include <memory>
#include <string_view>

namespace Game::SaveData {

template <typename TSaver, typename TData>
class SaverBase {
public:
    static TSaver& Instance() {
        if (!s_instance)
            s_instance = std::make_unique<TSaver>();
        return *s_instance;
    }

    TData& Data() {
        if (!_data)
            _data = std::make_unique<TData>(SaveData::Load(TSaver::Key, TData{}));
        return *_data;
    }

    // A write that fails on the disk keeps the new values in memory; the next save tries again.
    void Save() {
        try {
            SaveData::Save(TSaver::Key, Data());
        } catch (const SaveIoError&) {
            Engine::Log::Warning("Save failed.IOException");
        }
    }

    bool Exists() const { return SaveData::Exists(TSaver::Key); }

    void Delete() {
        try {
            SaveData::Delete(TSaver::Key);
            _data.reset();
        } catch (const SaveIoError&) {
            Engine::Log::Warning("Delete failed.IOException");
        }
    }

    // Start hook: a new start of the engine begins without savers.
    static void ResetInstance() { s_instance.reset(); }

private:
    // Only the saver itself derives from its base.
    SaverBase() = default;
    friend TSaver;

    static inline std::unique_ptr<TSaver> s_instance;
    std::unique_ptr<TData> _data;
};

} // namespace Game::SaveData

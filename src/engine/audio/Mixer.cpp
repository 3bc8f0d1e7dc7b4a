#include "engine/audio/Mixer.h"

#include <dlfcn.h>
#include <future>
#include <mutex>
#include <optional>

namespace Engine::Mixer {
namespace {

constexpr const char* LibraryName = "libSDL2_mixer-2.0.so.0";

struct Loaded {
    std::optional<Table> table;
    std::string reason;
};

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

// The library stays loaded for the process: clips and the device may be freed as late as its exit.
Loaded Load() {
    void* library = dlopen(LibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library)
        return {.table = std::nullopt, .reason = dlerror()};
    Table t{};
    const bool found =
        Find(library, "Mix_OpenAudio", t.OpenAudio) && Find(library, "Mix_CloseAudio", t.CloseAudio) &&
        Find(library, "Mix_Init", t.Init) && Find(library, "Mix_Quit", t.Quit) &&
        Find(library, "Mix_AllocateChannels", t.AllocateChannels) && Find(library, "Mix_LoadWAV_RW", t.LoadWAV_RW) &&
        Find(library, "Mix_FreeChunk", t.FreeChunk) && Find(library, "Mix_LoadMUS_RW", t.LoadMUS_RW) &&
        Find(library, "Mix_FreeMusic", t.FreeMusic) && Find(library, "Mix_MusicDuration", t.MusicDuration) &&
        Find(library, "Mix_PlayChannelTimed", t.PlayChannelTimed) && Find(library, "Mix_HaltChannel", t.HaltChannel) &&
        Find(library, "Mix_Playing", t.Playing) && Find(library, "Mix_Volume", t.Volume) &&
        Find(library, "Mix_PlayMusic", t.PlayMusic) && Find(library, "Mix_PlayingMusic", t.PlayingMusic) &&
        Find(library, "Mix_VolumeMusic", t.VolumeMusic);
    if (!found)
        return {.table = std::nullopt, .reason = std::string(LibraryName) + " lacks a function: " + dlerror()};
    return {.table = t, .reason = {}};
}

struct Loading {
    std::mutex mutex;
    std::shared_future<Loaded> loaded;
};

Loading& TheLoading() {
    static Loading loading;
    return loading;
}

} // namespace

void Prepare() {
    Loading& loading = TheLoading();
    const std::scoped_lock lock(loading.mutex);
    if (!loading.loaded.valid())
        loading.loaded = std::async(std::launch::async, Load).share();
}

const Table* Functions(std::string& reason) {
    Prepare();
    const Loaded& loaded = TheLoading().loaded.get();
    reason = loaded.reason;
    return loaded.table ? &*loaded.table : nullptr;
}

} // namespace Engine::Mixer

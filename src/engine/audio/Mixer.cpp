/*
 * Looks up the SDL_mixer functions by name at run time; Prepare and Functions share one
 * late-loaded library object, which is handed Fill for the lookups.
 */
#include "engine/audio/Mixer.h"

#include "engine/core/LateLibrary.h"

namespace Engine::Mixer {
namespace {

// The chain stops at the first name not found, so a false result leaves later members unfilled; a
// new Table member needs its lookup here.
bool Fill(Table& t, const LateFinder& find) {
    return find("Mix_OpenAudio", t.OpenAudio) && find("Mix_CloseAudio", t.CloseAudio) && find("Mix_Init", t.Init) &&
           find("Mix_Quit", t.Quit) && find("Mix_AllocateChannels", t.AllocateChannels) &&
           find("Mix_LoadWAV_RW", t.LoadWAV_RW) && find("Mix_FreeChunk", t.FreeChunk) &&
           find("Mix_LoadMUS_RW", t.LoadMUS_RW) && find("Mix_FreeMusic", t.FreeMusic) &&
           find("Mix_MusicDuration", t.MusicDuration) && find("Mix_PlayChannelTimed", t.PlayChannelTimed) &&
           find("Mix_HaltChannel", t.HaltChannel) && find("Mix_Playing", t.Playing) && find("Mix_Volume", t.Volume) &&
           find("Mix_PlayMusic", t.PlayMusic) && find("Mix_PlayingMusic", t.PlayingMusic) &&
           find("Mix_VolumeMusic", t.VolumeMusic);
}

LateTable<Table>& Library() {
    // Built by whichever of Prepare or Functions runs first.
    static LateTable<Table> table("libSDL2_mixer-2.0.so.0", Fill);
    return table;
}

} // namespace

void Prepare() { Library().Prepare(); }

const Table* Functions(std::string& reason) { return Library().Functions(reason); }

} // namespace Engine::Mixer

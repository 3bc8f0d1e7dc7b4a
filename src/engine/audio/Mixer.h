#pragma once
// Mixer: the SDL_mixer functions the audio uses, looked up at run time. The library and the decoders it brings
// take some milliseconds to load; Prepare loads them on a worker while the window opens instead of before main.
// Contract: Functions waits for that load and answers the table, or nothing (with the reason) when the library
// cannot be loaded, and the game then runs silent. Misuse: calling through the table before Functions answered.
#include <SDL_mixer.h>
#include <string>

namespace Engine::Mixer {

struct Table {
    decltype(&Mix_OpenAudio) OpenAudio;
    decltype(&Mix_CloseAudio) CloseAudio;
    decltype(&Mix_Init) Init;
    decltype(&Mix_Quit) Quit;
    decltype(&Mix_AllocateChannels) AllocateChannels;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW;
    decltype(&Mix_FreeChunk) FreeChunk;
    decltype(&Mix_LoadMUS_RW) LoadMUS_RW;
    decltype(&Mix_FreeMusic) FreeMusic;
    decltype(&Mix_MusicDuration) MusicDuration;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed;
    decltype(&Mix_HaltChannel) HaltChannel;
    decltype(&Mix_Playing) Playing;
    decltype(&Mix_Volume) Volume;
    decltype(&Mix_PlayMusic) PlayMusic;
    decltype(&Mix_PlayingMusic) PlayingMusic;
    decltype(&Mix_VolumeMusic) VolumeMusic;
};

// Starts loading the library on a worker; later calls do nothing.
void Prepare();
// The functions once loaded; nothing when the library or one of them is missing, and why in `reason`.
const Table* Functions(std::string& reason);

} // namespace Engine::Mixer

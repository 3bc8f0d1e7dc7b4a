#include "engine/audio/Audio.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <dlfcn.h>

namespace Engine::Audio {
namespace {

constexpr int ChannelCount = 16;
constexpr int MusicChannel = 0;

class MixerSound final : public Sound {
public:
    MixerSound(Mix_Chunk* chunk, double seconds) : _chunk(chunk), _seconds(seconds) {}
    ~MixerSound() override {
        if (_chunk)
            Mix_FreeChunk(_chunk); // also halts the channels playing it
    }
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    double Seconds() const override { return _seconds; }
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    Mix_Chunk* _chunk;
    double _seconds;
};

struct State {
    bool open = false;
    int frequency = 0;
    int channels = 0;
    Uint16 format = 0;
    bool effectsMuted = false;
    bool musicMuted = false;
    float musicScale = 1;
    std::array<float, ChannelCount> effectScale{};
    // What each channel plays, so a clip lives as long as it sounds.
    std::array<std::shared_ptr<const Sound>, ChannelCount> playing;
};

State& Get() {
    static State state;
    return state;
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void ApplyMusicVolume() {
    const State& s = Get();
    Mix_Volume(MusicChannel, s.musicMuted ? 0 : MixVolume(s.musicScale));
}

void ApplyEffectVolume(int channel) {
    const State& s = Get();
    Mix_Volume(channel, s.effectsMuted ? 0 : MixVolume(s.effectScale[channel]));
}

void ApplyEffectVolumes() {
    for (int channel = MusicChannel + 1; channel < ChannelCount; ++channel)
        ApplyEffectVolume(channel);
}

Mix_Chunk* ChunkOf(const std::shared_ptr<const Sound>& sound) {
    const auto* mixer = dynamic_cast<const MixerSound*>(sound.get());
    return mixer ? mixer->Chunk() : nullptr;
}

double SecondsOf(const Mix_Chunk& chunk) {
    const State& s = Get();
    const int bytesPerFrame = SDL_AUDIO_BITSIZE(s.format) / 8 * s.channels;
    return bytesPerFrame > 0 && s.frequency > 0 ? static_cast<double>(chunk.alen) / bytesPerFrame / s.frequency : 0;
}

// Without a sound card, the ALSA library prints its failed lookups to the terminal; SDL reports the failure
// itself, so those lines are dropped. Looked up at run time: the game does not link ALSA.
void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

void QuietAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaError));
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa)
        alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa)
        return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&IgnoreAlsaError);
    // The library stays loaded: SDL uses it and the handler must outlive it.
}

} // namespace

void Open() {
    State& s = Get();
    if (s.open)
        return;
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix_OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(ChannelCount);
    Mix_ReserveChannels(MusicChannel + 1);
    Mix_QuerySpec(&s.frequency, &s.format, &s.channels);
    s.open = true;
    ApplyMusicVolume();
    ApplyEffectVolumes();
}

void Close() {
    State& s = Get();
    if (!s.open)
        return;
    Mix_HaltChannel(-1);
    s.playing = {};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool IsSilent() { return !Get().open; }

std::shared_ptr<const Sound> Decode(std::span<const std::byte> bytes, const std::string& name) {
    if (!Get().open)
        return std::make_shared<MixerSound>(nullptr, 0.0);
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // Closed here rather than by the mixer, which forgets to when the bytes are too short to be audio.
    Mix_Chunk* chunk = source ? Mix_LoadWAV_RW(source, 0) : nullptr;
    if (source)
        SDL_RWclose(source);
    if (!chunk) {
        Log::Warning("Sound '" + name + "' is not WAV or OGG audio: " + SDL_GetError());
        return nullptr;
    }
    return std::make_shared<MixerSound>(chunk, SecondsOf(*chunk));
}

std::shared_ptr<const Sound> Load(const std::string& address) {
    const std::optional<std::vector<std::byte>> bytes = Assets::LoadBytes(address);
    if (!bytes) {
        Log::Warning("Sound not found: " + address);
        return nullptr;
    }
    return Decode(*bytes, address);
}

void PlayOneShot(const std::shared_ptr<const Sound>& sound, float volume) {
    Mix_Chunk* chunk = ChunkOf(sound);
    if (!chunk || !Get().open)
        return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0)
        return; // every channel busy: this effect is dropped
    Get().effectScale[channel] = volume;
    Get().playing[channel] = sound;
    ApplyEffectVolume(channel);
}

void StopEffects() {
    if (!Get().open)
        return;
    for (int channel = MusicChannel + 1; channel < ChannelCount; ++channel)
        Mix_HaltChannel(channel);
}

int PlayingEffectCount() {
    if (!Get().open)
        return 0;
    return Mix_Playing(-1) - Mix_Playing(MusicChannel);
}

void PlayMusic(const std::shared_ptr<const Sound>& sound, float volume) {
    State& s = Get();
    Mix_Chunk* chunk = ChunkOf(sound);
    if (!chunk || !s.open)
        return;
    Mix_HaltChannel(MusicChannel);
    s.musicScale = volume;
    s.playing[MusicChannel] = sound;
    ApplyMusicVolume();
    Mix_PlayChannel(MusicChannel, chunk, -1);
}

bool IsMusicPlaying() { return Get().open && Mix_Playing(MusicChannel) != 0; }

void SetEffectsMuted(bool muted) {
    Get().effectsMuted = muted;
    if (Get().open)
        ApplyEffectVolumes();
}

void SetMusicMuted(bool muted) {
    Get().musicMuted = muted;
    if (Get().open)
        ApplyMusicVolume();
}

} // namespace Engine::Audio

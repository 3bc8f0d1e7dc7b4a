#include "engine/audio/Audio.h"

#include "engine/assets/AssetStore.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Log.h"

#include <SDL.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <dlfcn.h>
#include <optional>
#include <utility>
#include <vector>

namespace Engine::Audio {
namespace {

constexpr int ChannelCount = 16;

// The mixer's functions; called only once Open has found them.
const Mixer::Table& Mix();

// The encoded bytes, checked once. An effect is decoded to samples on its first play; music never is: it streams
// from these bytes as it plays, so a long track costs its file's size rather than a minute of samples.
class MixerSound final : public Sound {
public:
    MixerSound(std::vector<std::byte> bytes, double seconds, std::string name)
        : _bytes(std::move(bytes)), _seconds(seconds), _name(std::move(name)) {}
    ~MixerSound() override {
        if (_chunk)
            Mix().FreeChunk(_chunk); // also halts the channels playing it
    }
    MixerSound(const MixerSound&) = delete;
    MixerSound& operator=(const MixerSound&) = delete;

    double Seconds() const override { return _seconds; }
    std::span<const std::byte> Bytes() const { return _bytes; }
    Mix_Chunk* Chunk() const;

private:
    std::vector<std::byte> _bytes;
    double _seconds;
    std::string _name;
    mutable Mix_Chunk* _chunk = nullptr;
    mutable bool _decoded = false;
};

// The music track as it streams: the clip keeps its bytes alive, the source reads them.
struct MusicStream {
    std::shared_ptr<const Sound> sound;
    SDL_RWops* source = nullptr;
    Mix_Music* music = nullptr;
};

struct State {
    // Set by the first Open that finds the library; kept after Close, since clips free their samples through it.
    const Mixer::Table* mix = nullptr;
    bool open = false;
    bool effectsMuted = false;
    bool musicMuted = false;
    float musicScale = 1;
    std::array<float, ChannelCount> effectScale{};
    // What each channel plays, so a clip lives as long as it sounds.
    std::array<std::shared_ptr<const Sound>, ChannelCount> playing;
    MusicStream music;
};

State& Get() {
    static State state;
    return state;
}

const Mixer::Table& Mix() { return *Get().mix; }

Mix_Chunk* MixerSound::Chunk() const {
    if (!std::exchange(_decoded, true) && !_bytes.empty()) {
        if (SDL_RWops* source = SDL_RWFromConstMem(_bytes.data(), static_cast<int>(_bytes.size()))) {
            _chunk = Mix().LoadWAV_RW(source, 0);
            SDL_RWclose(source);
        }
        if (!_chunk)
            Log::Warning("Sound '" + _name + "' cannot be decoded: " + SDL_GetError());
    }
    return _chunk;
}

// Opens a stream over bytes that must outlive it; nothing when they are not audio. Closed here rather than by the
// mixer, which forgets to when the bytes are too short to be audio.
std::optional<MusicStream> OpenStream(std::span<const std::byte> bytes) {
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Mix_Music* music = source ? Mix().LoadMUS_RW(source, 0) : nullptr;
    if (!music) {
        if (source)
            SDL_RWclose(source);
        return std::nullopt;
    }
    return MusicStream{.sound = nullptr, .source = source, .music = music};
}

void CloseStream(MusicStream& stream) {
    if (stream.music)
        Mix().FreeMusic(stream.music); // halts it first when it plays
    if (stream.source)
        SDL_RWclose(stream.source);
    stream = {};
}

int MixVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

void ApplyMusicVolume() {
    const State& s = Get();
    Mix().VolumeMusic(s.musicMuted ? 0 : MixVolume(s.musicScale));
}

void ApplyEffectVolume(int channel) {
    const State& s = Get();
    Mix().Volume(channel, s.effectsMuted ? 0 : MixVolume(s.effectScale[channel]));
}

void ApplyEffectVolumes() {
    for (int channel = 0; channel < ChannelCount; ++channel)
        ApplyEffectVolume(channel);
}

const MixerSound* MixerOf(const std::shared_ptr<const Sound>& sound) {
    return dynamic_cast<const MixerSound*>(sound.get());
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

void Prepare() { Mixer::Prepare(); }

void Open() {
    State& s = Get();
    if (s.open)
        return;
    std::string missing;
    s.mix = Mixer::Functions(missing);
    if (!s.mix) {
        Log::Warning("No sound mixer, the game runs silent: " + missing);
        return;
    }
    QuietAlsa();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || Mix().OpenAudio(48000, AUDIO_S16SYS, 2, 1024) != 0) {
        Log::Warning(std::string("No audio device, the game runs silent: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return;
    }
    Mix().Init(MIX_INIT_OGG);
    Mix().AllocateChannels(ChannelCount);
    s.open = true;
    ApplyMusicVolume();
    ApplyEffectVolumes();
}

void Close() {
    State& s = Get();
    if (!s.open)
        return;
    Mix().HaltChannel(-1);
    s.playing = {};
    CloseStream(s.music);
    Mix().CloseAudio();
    Mix().Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    s.open = false;
}

bool IsSilent() { return !Get().open; }

std::shared_ptr<const Sound> Decode(std::span<const std::byte> bytes, const std::string& name) {
    if (!Get().open)
        return std::make_shared<MixerSound>(std::vector<std::byte>{}, 0.0, name);
    // Opening a stream reads the headers alone: it tells audio from anything else, and the length, undecoded.
    std::optional<MusicStream> probe = OpenStream(bytes);
    if (!probe) {
        Log::Warning("Sound '" + name + "' is not WAV or OGG audio: " + SDL_GetError());
        return nullptr;
    }
    const double seconds = std::max(Mix().MusicDuration(probe->music), 0.0);
    CloseStream(*probe);
    return std::make_shared<MixerSound>(std::vector<std::byte>(bytes.begin(), bytes.end()), seconds, name);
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
    const MixerSound* mixer = MixerOf(sound);
    Mix_Chunk* chunk = mixer && Get().open ? mixer->Chunk() : nullptr;
    if (!chunk)
        return;
    const int channel = Mix().PlayChannelTimed(-1, chunk, 0, -1);
    if (channel < 0)
        return; // every channel busy: this effect is dropped
    Get().effectScale[channel] = volume;
    Get().playing[channel] = sound;
    ApplyEffectVolume(channel);
}

void StopEffects() {
    if (!Get().open)
        return;
    Mix().HaltChannel(-1);
}

int PlayingEffectCount() {
    if (!Get().open)
        return 0;
    return Mix().Playing(-1);
}

void PlayMusic(const std::shared_ptr<const Sound>& sound, float volume) {
    State& s = Get();
    const MixerSound* mixer = MixerOf(sound);
    if (!mixer || mixer->Bytes().empty() || !s.open)
        return;
    CloseStream(s.music);
    std::optional<MusicStream> stream = OpenStream(mixer->Bytes());
    if (!stream)
        return;
    s.music = *stream;
    s.music.sound = sound;
    s.musicScale = volume;
    ApplyMusicVolume();
    Mix().PlayMusic(s.music.music, -1);
}

bool IsMusicPlaying() { return Get().open && Get().music.music && Mix().PlayingMusic() != 0; }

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

#pragma once
// Audio: short effects played as one-shots over each other, and one looping music track.
// Open finds the mixer and the device; without either the game runs silent: one warning, and every call still
// works, doing nothing.
// Effects and music have their own mute, and each clip plays at its own volume; a muted effect still plays
// (silently), so a burst of effects started while muted is over when the sound comes back, as on a phone.
// A clip keeps its encoded bytes: an effect is decoded to samples on its first play, and music streams from them
// as it plays, so a long track costs its file's size.
// Misuse: decoding before Open (the clip has to match the device's format, so it decodes to a silent clip).
#include <cstddef>
#include <memory>
#include <span>
#include <string>

namespace Engine {

// A clip checked to be audio. Freeing it stops wherever it plays.
class Sound {
public:
    virtual ~Sound() = default;
    virtual double Seconds() const = 0;
};

namespace Audio {

// Starts loading the sound mixer on a worker, to be ready by Open; Open alone does both, waiting.
void Prepare();
void Open();
// Stops everything and lets the device go; clips decoded before stay valid but silent.
void Close();
bool IsSilent();

// Reads WAV or OGG bytes; nothing, with a warning naming the sound, when they are not audio.
std::shared_ptr<const Sound> Decode(std::span<const std::byte> bytes, const std::string& name);
// Reads the asset at an address; nothing, with a warning, when it is missing or not audio.
std::shared_ptr<const Sound> Load(const std::string& address);

// One-shots, at a volume of 0 to 1.
void PlayOneShot(const std::shared_ptr<const Sound>& sound, float volume = 1.0f);
void StopEffects();
int PlayingEffectCount();

// Starts the music from its beginning, also when it is already playing, and loops it.
void PlayMusic(const std::shared_ptr<const Sound>& sound, float volume = 1.0f);
bool IsMusicPlaying();

void SetEffectsMuted(bool muted);
void SetMusicMuted(bool muted);

} // namespace Audio
} // namespace Engine

/*
 * Drives the static Audio calls through decoding, loading from assets, effects, music, muting and
 * a missing device. Sounds are mostly tones built in memory by SineWav and handed to
 * Audio::Decode, so their length is known exactly. The fixture opens Audio before each of its
 * tests and closes it afterwards, while the test without a device opens and closes it by itself.
 * The device, the mute flags, the asset root and the log tap are shared by the whole process, so
 * whatever a test changes has to be put back.
 */
#include "engine/assets/AssetStore.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "support/Folders.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace Engine;

// A mono 16-bit WAV file of a sine tone.
std::vector<std::byte> SineWav(double seconds, int rate = 22050) {
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::vector<std::byte> bytes;
    // Writes the lowest bytes of the value, low byte first as WAV wants: put(16, 4) gives 10 00 00
    // 00 in hex.
    const auto put = [&](std::uint32_t value, int size) {
        for (int i = 0; i < size; ++i)
            bytes.push_back(static_cast<std::byte>((value >> (8 * i)) & 0xFF));
    };
    const auto tag = [&](const char* text) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<std::byte>(text[i]));
    };
    tag("RIFF");
    // The RIFF size leaves out its own first 8 bytes: a 44-byte header minus 8 is 36, plus two
    // bytes for each sample.
    put(36 + samples * 2, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2); // PCM
    put(1, 2); // mono
    put(static_cast<std::uint32_t>(rate), 4);
    put(static_cast<std::uint32_t>(rate * 2), 4);
    put(2, 2);
    put(16, 2);
    tag("data");
    put(samples * 2, 4);
    // The peak of 8000 stays well inside 16 bits. Negative samples keep their two's complement
    // bits through the unsigned cast, and put then writes the low two bytes.
    for (std::uint32_t i = 0; i < samples; ++i)
        put(static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.05))), 2);
    return bytes;
}

// Counts the warnings logged while it lives. The tap holds a pointer to this object, so the
// destructor must take it off before the count goes away.
struct WarningCount {
    WarningCount() {
        Log::SetTap([this](Log::Level level, std::string_view) { count += level == Log::Level::Warning; });
    }
    ~WarningCount() { Log::SetTap(nullptr); }
    int count = 0;
};

// SDL's dummy driver stands in for a sound card, so these tests run on any machine.
void UseDummyDevice() { setenv("SDL_AUDIODRIVER", "dummy", 1); }

class AudioTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SDL reads the driver name when audio starts, so it has to be set before Audio::Open.
        UseDummyDevice();
        Audio::Open();
    }
    void TearDown() override {
        Audio::SetEffectsMuted(false);
        Audio::SetMusicMuted(false);
        Audio::Close();
    }
};

TEST_F(AudioTest, EffectsPlayOverEachOtherAndMutingKeepsThemGoing) {
    // Without a device nothing is counted as playing, so the counts below would mean nothing.
    ASSERT_FALSE(Audio::IsSilent());
    const auto sound = Audio::Decode(SineWav(2.0), "fit");
    ASSERT_TRUE(sound);
    EXPECT_NEAR(sound->Seconds(), 2.0, 0.01);

    Audio::PlayOneShot(sound);
    Audio::PlayOneShot(sound, 0.5f);
    // The tone lasts two seconds, far longer than the test, so neither effect runs out before it
    // is counted.
    EXPECT_EQ(Audio::PlayingEffectCount(), 2);
    Audio::SetEffectsMuted(true);
    EXPECT_EQ(Audio::PlayingEffectCount(), 2);
    Audio::StopEffects();
    EXPECT_EQ(Audio::PlayingEffectCount(), 0);
}

TEST_F(AudioTest, MusicLoopsOnItsOwnThroughStoppedEffectsAndMuting) {
    const auto music = Audio::Decode(SineWav(0.5), "music");
    const auto effect = Audio::Decode(SineWav(0.5), "click");
    Audio::PlayMusic(music);
    Audio::PlayMusic(music); // restarts, still one track
    Audio::PlayOneShot(effect);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_EQ(Audio::PlayingEffectCount(), 1);
    Audio::StopEffects();
    EXPECT_TRUE(Audio::IsMusicPlaying()) << "stopping the effects leaves the music";
    Audio::SetMusicMuted(true);
    EXPECT_TRUE(Audio::IsMusicPlaying());
}

// The game's own track is OGG: it streams, so its length comes from the file and it plays without being decoded.
TEST_F(AudioTest, TheGamesMusicStreamsFromItsFile) {
    Assets::SetRoot(Testing::ShippedAssets());
    const auto music = Audio::Load("Assets/_Game/Audio/music.ogg");
    const auto click = Audio::Load("Assets/_Game/Audio/click.ogg");
    // Put back before the assertion, because a failed ASSERT leaves the test at once and the root
    // would stay changed.
    Assets::SetRoot("assets");
    ASSERT_TRUE(music && click);
    EXPECT_GT(music->Seconds(), 10.0);
    EXPECT_GT(click->Seconds(), 0.0);
    Audio::PlayMusic(music);
    Audio::PlayOneShot(click);
    EXPECT_TRUE(Audio::IsMusicPlaying());
    EXPECT_EQ(Audio::PlayingEffectCount(), 1) << "the track is not counted among the effects";
}

TEST_F(AudioTest, BytesThatAreNotAudioGiveNothingAndAWarning) {
    WarningCount warnings;
    const std::string text = "not a sound";
    const auto* first = reinterpret_cast<const std::byte*>(text.data());
    EXPECT_FALSE(Audio::Decode({first, text.size()}, "coin"));
    EXPECT_EQ(warnings.count, 1);
    Audio::PlayOneShot(nullptr); // harmless
}

TEST_F(AudioTest, SoundsLoadFromTheirAssetAddress) {
    // mkdtemp writes the chosen name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/plimvoke-sounds-XXXXXX";
    const std::filesystem::path root = mkdtemp(pattern);
    const std::vector<std::byte> wav = SineWav(0.25);
    // The stream is a temporary: it closes at the end of this statement, so the whole file is on
    // disk before Load reads it.
    std::ofstream(root / "coin.wav", std::ios::binary)
        .write(reinterpret_cast<const char*>(wav.data()), static_cast<std::streamsize>(wav.size()));
    Assets::SetRoot(root);
    WarningCount warnings;
    const auto coin = Audio::Load("Assets/_Game/coin.wav");
    ASSERT_TRUE(coin);
    EXPECT_NEAR(coin->Seconds(), 0.25, 0.01);
    EXPECT_FALSE(Audio::Load("Assets/_Game/missing.wav"));
    // The one warning belongs to the missing file; loading the coin added none.
    EXPECT_EQ(warnings.count, 1);
    Assets::SetRoot("assets");
    std::filesystem::remove_all(root);
}

TEST(AudioWithoutDevice, RunsSilentWithOneWarning) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        // The inner block limits the count to the silent run, and the tap is gone before the
        // device is opened again.
        WarningCount warnings;
        Audio::Open();
        EXPECT_TRUE(Audio::IsSilent());
        EXPECT_EQ(warnings.count, 1);
        const auto sound = Audio::Decode(SineWav(0.1), "click");
        Audio::PlayOneShot(sound);
        Audio::PlayMusic(sound);
        EXPECT_EQ(Audio::PlayingEffectCount(), 0);
        EXPECT_FALSE(Audio::IsMusicPlaying());
        Audio::Close();
    }
    // Also leaves the dummy driver set in the environment instead of the one that does not exist.
    UseDummyDevice();
    Audio::Open();
    EXPECT_FALSE(Audio::IsSilent()) << "the device is found again once it is there";
    Audio::Close();
}

} // namespace

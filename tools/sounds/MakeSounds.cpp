// Synthesises the game's sound effects and its music loop and writes them as Ogg Vorbis.
// Effects are soft wooden knocks and chimes made of a few decaying partials; the music is a score of our own,
// rendered into a circular buffer so the tails at its end ring on into its start and the seam cannot click.
//
//     make-sounds OUTPUT_FOLDER
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <random>
#include <string>
#include <vector>
#include <vorbis/vorbisenc.h>

namespace {

constexpr int Rate = 44100;
constexpr double Tau = 2 * std::numbers::pi;

using Buffer = std::vector<float>;

// Note 69 is A at 440 Hz and 12 notes make an octave: 81 gives 880, 60 about 261.6.
double Frequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69) / 12); }

// A struck bar: partials at the ratios of a marimba bar, each decaying faster the higher it is.
void Strike(Buffer& out, double start, double midiNote, double gain, double decay, bool wrap = false) {
    constexpr double ratios[] = {1.0, 3.93, 9.2};
    constexpr double levels[] = {1.0, 0.28, 0.06};
    const double f = Frequency(midiNote);
    // Six decay times bring the fundamental down to e^-6, about 0.25 percent, where stopping is
    // hardly heard.
    const auto length = static_cast<std::size_t>(decay * 6 * Rate);
    const auto first = static_cast<std::size_t>(start * Rate);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double attack = std::min(1.0, t / 0.004);
        // The divisor is 1, 3.5 and 6 for the three partials: with a decay of 0.35 s they fade
        // over 0.35, 0.1 and about 0.058 s, so the bright ones vanish first.
        double v = 0;
        for (int p = 0; p < 3; ++p)
            v += levels[p] * std::exp(-t / (decay / (1 + 2.5 * p))) * std::sin(Tau * f * ratios[p] * t);
        std::size_t at = first + i;
        // Past the end, a one-shot effect is cut short and left for Finish to fade, while the
        // music wraps round to the start.
        if (at >= out.size()) {
            if (!wrap)
                break;
            at %= out.size();
        }
        out[at] += static_cast<float>(gain * attack * v);
    }
}

// A soft pad voice: two slightly detuned sines under a slow swell.
void Pad(Buffer& out, double start, double seconds, double midiNote, double gain) {
    const double f = Frequency(midiNote);
    const auto first = static_cast<std::size_t>(start * Rate);
    // The 0.6 s tail comes on top of seconds. Music asks for 2.3 s in bars of 2.4 s, so a chord
    // ends 2.9 s after it starts, just as the next one completes its 0.5 s rise.
    const auto length = static_cast<std::size_t>((seconds + 0.6) * Rate);
    for (std::size_t i = 0; i < length; ++i) {
        const double t = static_cast<double>(i) / Rate;
        const double rise = std::min(1.0, t / 0.5);
        const double fall = t < seconds ? 1.0 : std::max(0.0, 1 - (t - seconds) / 0.6);
        // The second sine is 0.3 percent sharp, which makes a slow beat, about 0.8 times a second
        // at 261.6 Hz. The third adds a little of the octave.
        const double v =
            std::sin(Tau * f * t) + 0.6 * std::sin(Tau * f * 1.003 * t + 1.0) + 0.15 * std::sin(Tau * f * 2 * t);
        out[(first + i) % out.size()] += static_cast<float>(gain * rise * fall * v);
    }
}

// A short burst of filtered noise: the knock of wood on wood.
void Knock(Buffer& out, double start, double gain, double brightness, unsigned seed) {
    // A fixed seed repeats the same noise on each run; callers pass different seeds so that their
    // knocks differ.
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> noise(-1, 1);
    double low = 0;
    const auto first = static_cast<std::size_t>(start * Rate);
    for (std::size_t i = 0; i < static_cast<std::size_t>(0.05 * Rate) && first + i < out.size(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // A one-pole low-pass: low moves toward each noise value by the fraction brightness.
        // Smaller values sound duller, and 1 would pass the noise unfiltered.
        low += brightness * (noise(random) - low);
        out[first + i] += static_cast<float>(gain * std::exp(-t / 0.008) * low);
    }
}

Buffer Silence(double seconds) { return Buffer(static_cast<std::size_t>(seconds * Rate), 0.0f); }

// Scales the loudest sample to `peak` and fades the last few milliseconds of an effect to silence.
void Finish(Buffer& sound, double peak, bool fadeOut) {
    // Since the whole sound is rescaled here, the gains given to Strike, Knock and Pad matter only
    // relative to each other within it.
    float loudest = 0;
    for (float s : sound)
        loudest = std::max(loudest, std::abs(s));
    if (loudest > 0)
        for (float& s : sound)
            s *= static_cast<float>(peak / loudest);
    if (fadeOut) {
        // Rate / 50 is 882 samples, 20 ms. i counts back from the end, so the last sample becomes
        // exactly 0.
        const std::size_t fade = std::min<std::size_t>(sound.size(), Rate / 50);
        for (std::size_t i = 0; i < fade; ++i)
            sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    }
}

// Samples enter the encoder in chunks, come out as packets and are gathered by the Ogg stream into
// pages. An existing file is replaced. A failed set-up or open ends the whole program with status
// 1.
void WriteOgg(const std::filesystem::path& path, const Buffer& mono) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, Rate, 0.5f) != 0) {
        std::fprintf(stderr, "cannot set up the encoder\n");
        std::exit(1);
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "ENCODER", "plimvoke make-sounds");
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 20261229);

    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        std::exit(1);
    }
    ogg_page page;
    auto writePages = [&](bool flush) {
        // pageout yields a page only once enough data has gathered; flush forces out what is
        // there, however little.
        while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
            std::fwrite(page.header, 1, static_cast<std::size_t>(page.header_len), file);
            std::fwrite(page.body, 1, static_cast<std::size_t>(page.body_len), file);
        }
    };
    ogg_packet header, commentPacket, codes;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentPacket, &codes);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentPacket);
    ogg_stream_packetin(&stream, &codes);
    // The three headers must come first, and flushing here makes the audio begin on a fresh page,
    // as Ogg Vorbis requires.
    writePages(true);

    constexpr std::size_t chunk = 4096;
    // The <= gives one extra pass with n at 0, which tells the encoder the sound has ended: 10000
    // samples go in as 4096, 4096, 1808 and then 0.
    for (std::size_t done = 0; done <= mono.size();) {
        const std::size_t n = std::min(chunk, mono.size() - done);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** channels = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy_n(mono.begin() + static_cast<std::ptrdiff_t>(done), n, channels[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
        }
        ogg_packet packet;
        // The encoder holds samples back until it has a full block, so a chunk may give no block
        // or several; those ready are drained before more goes in.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(false);
            }
        }
        if (n == 0)
            break;
        done += n;
    }
    // Packets that have not filled a page are still waiting in the stream.
    writePages(true);
    std::fclose(file);
    // Torn down in reverse: the block uses dsp and dsp uses info, so info goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
}

Buffer Click() {
    Buffer b = Silence(0.09);
    Knock(b, 0, 0.5, 0.35, 1);
    Strike(b, 0, 84, 0.6, 0.012);
    Finish(b, 0.45, true);
    return b;
}

// The second note enters 35 ms after the first and would ring to 0.215 s; the buffer cuts it at
// 0.16 s and Finish smooths the cut.
Buffer Move() {
    Buffer b = Silence(0.16);
    Knock(b, 0, 0.3, 0.2, 2);
    Strike(b, 0.0, 67, 0.6, 0.03);
    Strike(b, 0.035, 72, 0.4, 0.03);
    Finish(b, 0.45, true);
    return b;
}

Buffer Fit() {
    Buffer b = Silence(0.35);
    Knock(b, 0, 0.6, 0.25, 3);
    Strike(b, 0.0, 60, 0.8, 0.06);
    Strike(b, 0.0, 67, 0.35, 0.05);
    Finish(b, 0.55, true);
    return b;
}

// Each note sounds with a quieter, shorter copy an octave up, and notes overlap when step is
// shorter than their ring. seconds must leave room for the last one: seven notes at 0.11 s put it
// at 0.66 s.
Buffer Arpeggio(std::initializer_list<double> notes, double step, double decay, double seconds, double peak) {
    Buffer b = Silence(seconds);
    double at = 0;
    for (double note : notes) {
        Strike(b, at, note, 0.6, decay);
        Strike(b, at, note + 12, 0.15, decay * 0.6);
        at += step;
    }
    Finish(b, peak, true);
    return b;
}

Buffer Chest() {
    Buffer b = Silence(1.1);
    Knock(b, 0, 0.7, 0.15, 4);
    Knock(b, 0.09, 0.5, 0.2, 5);
    // Notes 79, 83, 86, 91 and 95, a rising G major chord that begins once both knocks are over.
    for (int i = 0; i < 5; ++i)
        Strike(b, 0.18 + 0.07 * i, 79 + std::array{0, 4, 7, 12, 16}[static_cast<std::size_t>(i)], 0.4, 0.2);
    Finish(b, 0.6, true);
    return b;
}

Buffer CoinLoop() {
    Buffer b = Silence(0.9);
    for (int i = 0; i < 8; ++i)
        Strike(b, 0.1 * i, i % 2 ? 91 : 88, 0.35, 0.05);
    Finish(b, 0.45, true);
    return b;
}

// The music: 20 bars of 4/4 at 100 beats a minute, 48 seconds, in C major.
Buffer Music() {
    constexpr double Beat = 0.6;
    Buffer b = Silence(80 * Beat);
    // Roots of the four-bar progression C, A minor, F, G, played five times with a turn at the end.
    const std::vector<std::vector<int>> chords = {{60, 64, 67}, {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {60, 64, 67},
                                                  {57, 60, 64}, {53, 57, 60}, {55, 59, 62}, {52, 55, 60}, {53, 57, 60},
                                                  {50, 53, 57}, {55, 59, 62}, {60, 64, 67}, {57, 60, 64}, {53, 57, 60},
                                                  {55, 59, 62}, {53, 57, 60}, {52, 55, 60}, {50, 53, 57}, {55, 59, 62}};
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        const double start = static_cast<double>(bar) * 4 * Beat;
        for (int note : chords[bar])
            Pad(b, start, 4 * Beat - 0.1, note, 0.05);
        // Two octaves below the chord's lowest note: 60 gives 36, then 43 on the third beat and 48
        // half a beat before the next bar. In the last bar that final strike starts at 47.7 s and
        // rings 1.8 s, so 1.5 s of it lands at the start of the loop.
        const int root = chords[bar][0] - 24;
        Strike(b, start, root, 0.5, 0.5, true);
        Strike(b, start + 2 * Beat, root + 7, 0.35, 0.4, true);
        Strike(b, start + 3.5 * Beat, root + 12, 0.2, 0.3, true);
    }
    // Melody, one entry per eighth note: a MIDI note, or 0 for a rest.
    const int melody[] = {
        76, 0, 74, 72, 74, 0,  76, 0,  72, 0, 0,  71, 72, 0,  69, 0, //
        69, 0, 72, 0,  77, 76, 74, 0,  74, 0, 71, 0,  67, 0,  0,  0, //
        76, 0, 79, 0,  77, 76, 74, 0,  72, 0, 76, 0,  72, 69, 0,  0, //
        69, 0, 72, 74, 77, 0,  76, 74, 71, 0, 74, 0,  79, 0,  0,  0, //
        79, 0, 76, 0,  72, 0,  76, 0,  77, 0, 72, 0,  69, 0,  72, 0, //
        74, 0, 69, 0,  65, 0,  69, 0,  71, 0, 74, 0,  79, 0,  0,  0, //
        76, 0, 74, 72, 74, 0,  76, 0,  72, 0, 0,  71, 72, 0,  69, 0, //
        69, 0, 72, 0,  77, 76, 74, 0,  74, 0, 71, 72, 74, 0,  0,  0, //
        72, 0, 69, 0,  77, 0,  76, 74, 72, 0, 69, 0,  71, 0,  0,  0, //
        77, 0, 76, 0,  74, 0,  72, 0,  74, 0, 71, 0,  67, 0,  0,  0, //
    };
    // 160 entries of 0.3 s fill the same 48 s as the 20 bars; adding or dropping one would shift
    // the tune against the chords.
    for (std::size_t i = 0; i < std::size(melody); ++i)
        if (melody[i] != 0)
            Strike(b, static_cast<double>(i) * Beat / 2, melody[i], 0.28, 0.35, true);
    // No fade here: it would leave a dip at the seam each time the loop comes round.
    Finish(b, 0.7, false);
    return b;
}

} // namespace

// Sounds are rendered and written one after another, so a failure in WriteOgg keeps the files
// already written and skips the rest.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-sounds OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::filesystem::create_directories(folder);
    WriteOgg(folder / "click.ogg", Click());
    WriteOgg(folder / "move.ogg", Move());
    WriteOgg(folder / "fit.ogg", Fit());
    WriteOgg(folder / "stageclear.ogg", Arpeggio({72, 76, 79, 84}, 0.08, 0.18, 0.9, 0.6));
    WriteOgg(folder / "levelclear.ogg", Arpeggio({60, 64, 67, 72, 76, 79, 84}, 0.11, 0.3, 1.8, 0.65));
    WriteOgg(folder / "coin.ogg", Arpeggio({88, 95}, 0.06, 0.08, 0.4, 0.45));
    WriteOgg(folder / "coinloop.ogg", CoinLoop());
    WriteOgg(folder / "chest.ogg", Chest());
    WriteOgg(folder / "gift.ogg", Arpeggio({79, 83, 86, 91}, 0.09, 0.22, 1.0, 0.55));
    WriteOgg(folder / "music.ogg", Music());
    return 0;
}

/*
 * Renders a sound's notes to samples and encodes samples as MP3. `synthesise` makes a buffer with
 * room for the ring, lets `play` add each note to it, and passes the mix through `addRoom`. A loop
 * then has its ring folded back onto its start, and last comes the scaling, since each earlier
 * step changes the peak.
 */
#include "Synthesiser.h"

#include <lame/lame.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <mutex>
#include <numbers>
#include <random>

namespace pack {
namespace {

constexpr double kTurn = 2 * std::numbers::pi;
// Must stay longer than the longest release in `kInstruments`, now .9, because `play` writes that
// far past a note's end without checking the buffer's size.
constexpr double kRingSeconds = 1.6;
constexpr float kPeak = .55f;
constexpr float kInaudible = .002f;

// `ratio` multiplies the note's frequency. The level shrinks by exp(-decay * time), so a decay of
// 4 leaves about 37% after a quarter of a second.
struct Partial {
    double ratio = 0, level = 0;
    /// Per second.
    double decay = 0;
};

// Attack and release are in seconds. Vibrato is a share of the frequency: .004 sways it by 0.4%
// either way, five times a second.
struct Instrument {
    double attack, release, vibrato;
    std::array<Partial, 4> partials;
};

/// In the order of `Voice`; noise has no partials.
constexpr Instrument kInstruments[] = {
    {.004, .35, 0, {{{1, 1, 4}, {2, .4, 7}, {3, .18, 11}, {4, .07, 16}}}},
    {.003, .9, 0, {{{1, 1, 3.5}, {2, .25, 5}, {2.76, .2, 9}, {5.4, .06, 16}}}},
    {.05, .15, .004, {{{1, .8, .3}, {2, .16, .5}, {3, .06, .5}}}},
    {.03, .15, .002, {{{1, .6, .5}, {2, .42, .7}, {3, .26, 1}, {4, .13, 1.5}}}},
    {.35, .6, .001, {{{1, .3, 0}, {1.004, .22, 0}, {2.003, .1, 0}, {2.995, .04, 0}}}},
    {.01, .12, 0, {{{1, 1, 1.5}, {2, .4, 3}, {3, .15, 5}}}},
    {.002, .2, 0, {{{1, 1.4, 12}, {1.6, .5, 22}, {2.3, .3, 35}}}},
    {.002, .05, 0, {}},
};

size_t toSamples(double seconds) {
    return static_cast<size_t>(seconds * kSampleRate);
}

/// Noise through a band filter that follows the note.
class Whoosh {
public:
    // `low_` and `band_` carry the filter's state from sample to sample, so calls must follow the
    // note in order. The .7 damps the band, and the division by the root makes up for the greater
    // noise power that a higher tuning lets through.
    double next(double hertz) {
        const double tuning = std::min(1.0, kTurn * hertz / kSampleRate);
        const double white = static_cast<double>(random_()) / std::minstd_rand::max() * 2 - 1;
        low_ += tuning * band_;
        band_ += tuning * (white - low_ - .7 * band_);
        return band_ * .8 / std::sqrt(tuning);
    }

private:
    // The default seed makes each noise note start from the same sequence, so a sound renders
    // alike each time.
    std::minstd_rand random_;
    double low_ = 0, band_ = 0;
};

void play(const Note& note, std::vector<float>& samples) {
    const Instrument& instrument = kInstruments[static_cast<size_t>(note.voice)];
    Whoosh whoosh;
    double phase = 0;
    for (size_t i = 0; i < toSamples(note.seconds + instrument.release); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // Runs from 0 to 1 over the note and stays at 1 during the release, so a slide holds its
        // last pitch. The slide is in semitones: 12 ends an octave higher.
        const double progress = std::min(1.0, time / note.seconds);
        double hertz =
            note.hertz * std::exp2(note.slide * progress / 12) * (1 + instrument.vibrato * std::sin(kTurn * 5 * time));
        // A drum starts at twice its pitch and falls quickly; after 50 ms it is about 14% above.
        if (note.voice == Voice::Drum) hertz *= 1 + std::exp(-40 * time);
        // The phase is summed step by step because the frequency changes within the note; time
        // multiplied by the current frequency would give the wrong pitch.
        phase += kTurn * hertz / kSampleRate;

        // The noise swells to its loudest a quarter of the way through and is silent by the note's
        // end.
        double value =
            note.voice == Voice::Noise ? whoosh.next(hertz) * std::sin(std::numbers::pi * std::sqrt(progress)) : 0;
        for (const Partial& partial : instrument.partials) {
            // Above half the sample rate a partial would fold back as a false lower tone. Unused
            // slots have level 0.
            if (partial.level == 0 || partial.ratio * hertz > kSampleRate / 2) continue;
            value += partial.level * std::exp(-partial.decay * time) * std::sin(phase * partial.ratio);
        }
        const double fade = 1 - std::max(0.0, time - note.seconds) / instrument.release;
        samples[toSamples(note.start) + i] +=
            static_cast<float>(value * note.volume * std::min(1.0, time / instrument.attack) * fade * fade);
    }
}

void addRoom(std::vector<float>& samples) {
    // The copy keeps the four delay lines independent: each hears the dry sound and not the
    // others' echoes.
    const std::vector<float> dry = samples;
    for (const double delay : {.043, .059, .071, .097}) {
        std::vector<float> line(toSamples(delay));
        float muffled = 0;
        for (size_t i = 0; i < dry.size(); ++i) {
            // The slot still holds what was written one line length ago. It is read first and then
            // overwritten with the new input plus the softened echo; the factor .55 lets the
            // repeats die away.
            float& echo = line[i % line.size()];
            samples[i] += .09f * echo;
            muffled += .4f * (echo - muffled);
            echo = dry[i] + .55f * muffled;
        }
    }
}

}  // namespace

std::vector<float> synthesise(const Sound& sound) {
    std::vector<float> samples(toSamples(sound.seconds + kRingSeconds));
    for (const Note& note : sound.notes) play(note, samples);
    addRoom(samples);
    if (sound.isLoop) {
        // A loop of 2 seconds has 64000 samples, so sample 64010 of the ring is added to sample
        // 10. The minimum of 1 keeps the remainder from dividing by zero.
        const size_t length = std::max<size_t>(1, toSamples(sound.seconds));
        for (size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
        samples.resize(length);
    }
    // Starting above zero avoids a division by zero for silence and limits the gain to .55 / .002,
    // or 275 times.
    float peak = kInaudible;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    for (float& sample : samples) sample *= kPeak / peak;
    while (!sound.isLoop && samples.size() > 1 && std::abs(samples.back()) < kInaudible) samples.pop_back();
    return samples;
}

std::string encodeMp3(const std::vector<float>& samples) {
    // LAME fills tables that all encoders share while it sets one up.
    static std::mutex oneAtATime;
    const std::lock_guard lock(oneAtATime);
    const std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), lame_close);
    lame_set_in_samplerate(lame.get(), kSampleRate);
    lame_set_num_channels(lame.get(), 1);
    lame_set_mode(lame.get(), MONO);
    lame_set_brate(lame.get(), 64);
    lame_set_quality(lame.get(), 7);
    lame_set_bWriteVbrTag(lame.get(), 0);
    if (lame_init_params(lame.get()) < 0) throw std::runtime_error("cannot set the MP3 encoder up");

    constexpr int kFlushRoom = 7200;
    const int count = static_cast<int>(samples.size());
    // Two bytes a sample plus one `kFlushRoom` are for the encoding call. The second `kFlushRoom`
    // stays free for the flush, which writes right behind the encoded bytes.
    std::vector<unsigned char> bytes(samples.size() * 2 + 2 * kFlushRoom);
    const int size =
        lame_encode_buffer_ieee_float(lame.get(), samples.data(), nullptr, count, bytes.data(), 2 * count + kFlushRoom);
    if (size < 0) throw std::runtime_error("cannot encode a sound");
    const int rest = lame_encode_flush(lame.get(), bytes.data() + size, kFlushRoom);
    return {bytes.begin(), bytes.begin() + size + std::max(rest, 0)};
}

}  // namespace pack

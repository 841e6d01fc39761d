#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

/// The audio device, open for as long as a sound exists. A machine without one, or without the sound library, mixes
/// into silence.
class Mixer {
public:
    static constexpr int kVoices = 32;
    /// A sound at least this long is decoded as it plays: held whole, a minute would take 10 MB.
    static constexpr double kStreamedFrom = 10'000;
    /// Decoded sound in the device's format.
    using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;
    /// A file that the device decodes as it plays. The device plays one stream at a time.
    using Stream = std::unique_ptr<Mix_Music, void (*)(Mix_Music*)>;

    static std::shared_ptr<Mixer> shared();
    /// Begins to load, on another thread, the library that sounds need, which is otherwise loaded by the first one.
    static void loadAhead();

    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Throws `std::runtime_error` for a broken file. Null when not even a silent device could be opened.
    Samples decode(std::string_view file) const;
    /// Reads the file as the stream plays, so the file must outlive it. Null when the device is silent or the file
    /// cannot be streamed, which leaves decoding it to tell whether it is broken.
    Stream openStream(std::string_view file) const;
    double milliseconds(const Mix_Chunk& samples) const;
    double milliseconds(Mix_Music& stream) const;

    /// The voice that now plays the sound and is taken until `stop`; nothing when all are taken, or for a stream,
    /// while another one plays. A stream takes a voice of its own each time, so that stopping one that has ended
    /// leaves a later one playing.
    std::optional<int> play(Mix_Chunk& samples, int repeats, double volume);
    std::optional<int> play(Mix_Music& stream, int repeats, double volume);
    bool isStreaming() const { return streamVoice_ != kNoVoice; }
    void setVolume(int voice, double volume);
    void stop(int voice);

private:
    static constexpr int kNoVoice = -1;

    bool isOpen_ = false;
    std::array<bool, kVoices> taken_{};
    int streamVoice_ = kNoVoice;  ///< the one that plays
    int nextStreamVoice_ = kVoices;
};

}  // namespace platform

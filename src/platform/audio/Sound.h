#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/Mixer.h"
#include "platform/value/Ref.h"

namespace platform {

class SoundChannel;

/// A sound, decoded whole or, when it is as long as music, kept as its file and decoded as it plays. Should it be
/// played while another stream plays (the same music twice, or a long effect over the music), it is decoded whole then,
/// so that both are heard. It is shared, and lives on for as long as a channel plays it.
class Sound : public std::enable_shared_from_this<Sound> {
public:
    /// From an MP3 or WAV file; throws `std::runtime_error` for a broken one.
    explicit Sound(std::string_view file);

    double milliseconds() const { return milliseconds_; }

    /// Plays from the beginning, and then `repeats` more times, for as long as the caller keeps the channel. Null when
    /// no channel is free.
    [[nodiscard]] Ref<SoundChannel> play(double volume = 1, int repeats = 0);

private:
    /// The samples for a channel, decoding a streamed sound whole if it has not been yet. Null for a silent device.
    Mix_Chunk* samples();

    Ref<Mixer> mixer_;
    std::string file_;  // what the stream reads
    Mixer::Stream stream_;
    Mixer::Samples samples_{nullptr, nullptr};
    double milliseconds_ = 0;
};

}  // namespace platform

#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>

struct Mix_Chunk;

namespace platform {

/// The audio device, open for as long as a sound exists. A machine without one, or without the sound library, mixes
/// into silence.
class Mixer {
public:
    static constexpr int kVoices = 32;
    /// Decoded sound in the device's format.
    using Samples = std::unique_ptr<Mix_Chunk, void (*)(Mix_Chunk*)>;

    static std::shared_ptr<Mixer> shared();
    /// Begins to load, on another thread, the library that sounds need, which is otherwise loaded by the first one.
    static void loadAhead();

    Mixer();
    Mixer(const Mixer&) = delete;
    ~Mixer();

    /// Throws `std::runtime_error` for a broken file. Null when not even a silent device could be opened.
    Samples decode(std::string_view file) const;
    double milliseconds(const Mix_Chunk& samples) const;

    /// The voice that now plays the samples and is taken until `stop`; nothing when all are taken.
    std::optional<int> play(Mix_Chunk& samples, int repeats, double volume);
    void setVolume(int voice, double volume);
    void stop(int voice);

private:
    bool isOpen_ = false;
    std::array<bool, kVoices> taken_{};
};

}  // namespace platform

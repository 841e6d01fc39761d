#pragma once

#include <map>
#include <string>
#include <vector>

#include "Source.h"

namespace pack {

class Tables;

enum class Voice { Pluck, Bell, Flute, Horn, Pad, Bass, Drum, Noise };

struct Note {
    Voice voice;
    double hertz, start, seconds, volume, slide;
};

struct Sound {
    Place place;
    std::vector<Note> notes;
    /// Where the last note or rest ends; the ring may go on.
    double seconds = 0;
    bool isLoop = false;
    /// Equal for sounds that sound the same.
    std::string digest;
};

/// The sounds of the `.sounds` files by their path under the sound folder, without extension.
std::map<std::string, Sound> readSounds(const std::vector<SourceFile>& files, const Tables* tables);

}  // namespace pack

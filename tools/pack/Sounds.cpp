/*
 * Turns the lines of sound files into timed notes. Each line is expanded by `forEachTurn`,
 * interpolated, and cut at `|` into voices, which `addVoice` appends to the same `Sound`. Every
 * voice starts its own clock at its `at` option, so voices sound together and the longest sets the
 * sound's length.
 */
#include "Sounds.h"

#include <algorithm>
#include <cmath>

#include "Digest.h"
#include "Expression.h"
#include "Rules.h"

namespace pack {
namespace {

constexpr double kLongestSound = 120;

const std::map<std::string, Voice> kVoices = {{"pluck", Voice::Pluck}, {"bell", Voice::Bell},  {"flute", Voice::Flute},
                                              {"horn", Voice::Horn},   {"pad", Voice::Pad},    {"bass", Voice::Bass},
                                              {"drum", Voice::Drum},   {"noise", Voice::Noise}};

double pitch(const std::string& note) {
    // A letter's index is its semitone above C, and the dots stand for the notes between. A4 has
    // index 9 and gives 440 Hz; C5 gives 440 * 2^(1 - 9/12), about 523 Hz. A dot as the note is
    // refused first, since `find` would match it.
    constexpr std::string_view kScale = "C.D.EF.G.A.B";
    const size_t semitone = note.size() < 2 || note[0] == '.' ? kScale.npos : kScale.find(note[0]);
    if (semitone == kScale.npos) throw Fault("'" + note + "' is not a note");
    const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
    const double octave = toNumber(note.substr(accidental ? 2 : 1));
    return 440 * std::exp2(octave - 4 + (static_cast<double>(semitone) + accidental - 9) / 12);
}

void addVoice(Sound& sound, const std::vector<std::string>& parts) {
    if (parts.empty() || !kVoices.contains(parts[0])) throw Fault("a voice starts with its instrument");
    // The defaults double as the list of known options.
    std::map<std::string, double> options = {{"step", .15}, {"at", 0}, {"vol", 1}, {"slide", 0}, {"repeat", 1}};
    std::vector<std::string> score;
    for (auto part = parts.begin() + 1; part != parts.end(); ++part) {
        const Setting setting = readSetting(*part);
        // Options and notes may be mixed in any order, because the score is played only after all
        // parts are read.
        if (setting.key.empty()) {
            score.push_back(*part);
        } else if (options.contains(setting.key)) {
            options[setting.key] = toNumber(setting.value);
        } else {
            throw Fault("unknown option '" + setting.key + "'");
        }
    }
    double time = options["at"];
    // `repeat` is compared as a fraction, so 2.5 plays three rounds.
    for (int round = 0; round < options["repeat"]; ++round) {
        for (const std::string& entry : score) {
            const std::vector<std::string> halves = split(entry, ':');
            // The number after the colon counts steps: with a step of .15, `A4:2` lasts .3
            // seconds.
            const double seconds = options["step"] * (halves.size() > 1 ? toNumber(halves[1]) : 1);
            if (time < 0 || seconds <= 0 || time + seconds > kLongestSound)
                throw Fault("a note's time is out of range");
            // `C4+E4` starts both notes at once. A rest, `-`, adds no note, but the time still
            // moves on below.
            for (const std::string& note : split(halves[0], '+')) {
                if (note == "-") continue;
                sound.notes.push_back(
                    {kVoices.at(parts[0]), pitch(note), time, seconds, options["vol"], options["slide"]});
            }
            time += seconds;
        }
    }
    sound.seconds = std::max(sound.seconds, time);
}

}  // namespace

std::map<std::string, Sound> readSounds(const std::vector<SourceFile>& files, const Tables* tables) {
    std::map<std::string, Sound> sounds;
    for (const SourceFile& file : files) {
        for (const Line& line : file.lines()) {
            forEachTurn(line, Scope(), tables, [&](const Turn& turn) {
                const std::string text = interpolate(turn.text, turn.scope);
                const size_t colon = text.find(':');
                const std::vector<std::string> head = words(text.substr(0, colon));
                const bool isLoop = head.size() == 2 && head[1] == "loop";
                if (colon == text.npos || (head.size() != 1 && !isLoop))
                    throw Fault("expected 'NAME:' or 'NAME loop:'");
                const auto [entry, isNew] = sounds.try_emplace(head[0], Sound{line.place, {}, 0, isLoop, digest(text)});
                // Several table rows may lead to the same name; the first one makes the sound and
                // later ones are passed over. Outside a table rule a second definition is a fault.
                if (!isNew && turn.isTableRow) return;
                if (!isNew) throw Fault("'" + head[0] + "' is already defined at " + entry->second.place.text());
                // An empty piece, such as a trailing `|` leaves, has no instrument and is a fault.
                for (const std::string& voice : split(text.substr(colon + 1), '|'))
                    addVoice(entry->second, words(voice));
                if (entry->second.notes.empty()) throw Fault("the sound has no notes");
            });
        }
    }
    return sounds;
}

}  // namespace pack

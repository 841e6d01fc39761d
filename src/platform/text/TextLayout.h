#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include "platform/text/Markup.h"

namespace platform {

/// The letters [begin, end) that share a line, without the break or the blanks at which the line was wrapped.
struct TextLine {
    std::size_t begin = 0;
    std::size_t end = 0;
    double width = 0;
};

/// How far the pen moves for a character, and the correction of its place after the `previous` one.
struct LetterMetrics {
    double advance = 0;
    double kerning = 0;
};
using MeasureLetter = std::function<LetterMetrics(char32_t previous, char32_t code)>;

/// Letters broken into lines. There is always a line, even for no letters.
struct TextLayout {
    std::vector<TextLine> lines;
    /// For each letter, its distance from the start of its line.
    std::vector<double> offsets;
    /// The width of the widest line.
    double width = 0;
};

/// Breaks at every U'\n' and, given a `wrapWidth`, wherever a line would grow wider: after a blank or a hyphen, or next
/// to a CJK character, but not before closing punctuation. A word wider than the line is cut.
TextLayout layOutText(const Letters& letters, const MeasureLetter& measure, std::optional<double> wrapWidth = {});

}  // namespace platform

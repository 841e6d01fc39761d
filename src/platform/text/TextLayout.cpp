/*
 * Fills lines greedily, one call for each, until the letters run out. Along the way it measures
 * each letter against the one before and records its offset from the start of its line. The widest
 * line gives the width of the layout.
 */
#include "platform/text/TextLayout.h"

#include <algorithm>
#include <string_view>

namespace platform {
namespace {

constexpr std::u32string_view kNeverStartsLine = U"!),.:;?]}%、。，．：；？！）】》」』”’…";
constexpr std::u32string_view kNeverEndsLine = U"([{（【《「『“‘";
/// Lets a text fit the width that it was measured to have.
constexpr double kTolerance = 1e-6;

bool isBlank(char32_t code) {
    return code == U' ' || code == U'\t';
}

bool isCjk(char32_t code) {
    return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFFEF) || code >= 0x20000;
}

// A break never comes before a blank, so blanks stay at the end of the line that they follow. A
// hyphen allows one except before a digit: "well-known" may part, "-5" may not.
bool canBreakBetween(char32_t before, char32_t after) {
    if (isBlank(after) || kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
    if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
    if (before == U'-') return after < U'0' || after > U'9';
    return isBlank(before) || isCjk(before) || isCjk(after);
}

struct FilledLine {
    TextLine line;
    std::size_t next;  // where the following line starts
};

FilledLine fillLine(const Letters& letters, std::size_t begin, const MeasureLetter& measure,
                    std::optional<double> wrapWidth, std::vector<double>& offsets) {
    TextLine inked{begin, begin, 0};  // the line up to its last letter that is no blank
    std::optional<FilledLine> lastBreak;
    double pen = 0;
    std::size_t index = begin;
    for (char32_t previous = 0; index < letters.size() && letters[index].code != U'\n'; ++index) {
        const char32_t code = letters[index].code;
        const bool hasInk = inked.end > begin;
        // Noted before the letter is measured, with the inked width so far, so that a later
        // overflow can return to this point. The offsets written beyond it are then overwritten by
        // the next line.
        if (wrapWidth && hasInk && canBreakBetween(previous, code)) lastBreak = FilledLine{inked, index};

        const LetterMetrics metrics = measure(previous, code);
        offsets[index] = pen + metrics.kerning;
        pen = offsets[index] + metrics.advance;
        previous = code;
        // A blank may hang over the edge without causing a break.
        if (isBlank(code)) continue;
        // With no earlier break the word is split before this letter. `hasInk` lets the first
        // letter stay even when it is too wide, so each line makes progress.
        if (wrapWidth && hasInk && pen > *wrapWidth + kTolerance) return lastBreak.value_or(FilledLine{inked, index});
        inked = {begin, index + 1, pen};
    }
    // Trailing blanks count towards the width only while they fit. The `+ 1` steps over the line
    // break or, at the end, past the size, which stops the caller.
    return {{begin, index, wrapWidth && pen > *wrapWidth ? inked.width : pen}, index + 1};
}

}  // namespace

TextLayout layOutText(const Letters& letters, const MeasureLetter& measure, std::optional<double> wrapWidth) {
    TextLayout layout;
    layout.offsets.resize(letters.size());
    // The `<=` gives an empty text its one line and "a\n" a second, empty one that starts at 2,
    // the size.
    for (std::size_t begin = 0; begin <= letters.size();) {
        const FilledLine filled = fillLine(letters, begin, measure, wrapWidth, layout.offsets);
        layout.lines.push_back(filled.line);
        layout.width = std::max(layout.width, filled.line.width);
        begin = filled.next;
    }
    return layout;
}

}  // namespace platform

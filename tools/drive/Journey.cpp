/*
 * Reads a journey file into steps and takes the text of a step apart. readJourney flattens
 * included files into one list, in which each step keeps the place it came from for error
 * messages. Words then consumes a step from either end: accept, word and number take from the
 * front, acceptLast from the back, and requireEnd rejects what is left. Malformed input ends in a
 * Failure.
 */
#include "drive/Journey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "platform/storage/Files.h"
#include "platform/value/Number.h"
#include "platform/value/Text.h"

namespace drive {
namespace {

constexpr int kDeepestInclude = 16;

void readInto(std::vector<Step>& steps, const std::filesystem::path& path, const std::string& includer, int depth) {
    const std::string origin = includer.empty() ? "" : fmt::format(" (included from {})", includer);
    // A cycle is found only by its depth, so a chain of more than 16 nested includes is reported
    // in the same way.
    if (depth > kDeepestInclude) throw Failure(fmt::format("{} includes itself", path.string()));
    const auto content = platform::files::read(path);
    if (!content) throw Failure(fmt::format("cannot read {}{}", path.string(), origin));

    int number = 0;
    for (const std::string& line : platform::split(*content, "\n")) {
        // The origin is part of the place, so nested includes carry their whole chain. Blank and
        // comment lines are numbered too.
        const std::string place = fmt::format("{}:{}{}", path.string(), ++number, origin);
        const std::string_view text = platform::trim(line);
        if (text.empty() || text.starts_with('#')) continue;
        if (Words words(text); words.accept("include")) {
            // The path is relative to the including file, not to the working directory.
            readInto(steps, path.parent_path() / unquoted(words.rest()), place, depth + 1);
        } else {
            steps.push_back({place, std::string(text)});
        }
    }
}

double numberIn(const std::string& word, std::string_view what) {
    const double number = platform::parseNumber(word);
    // Infinity is refused along with text that is no number.
    if (!std::isfinite(number)) throw Failure(fmt::format("{} must be a number, not {}", what, word));
    return number;
}

}  // namespace

std::vector<Step> readJourney(const std::string& path) {
    std::vector<Step> steps;
    readInto(steps, path, {}, 0);
    return steps;
}

// Quotes and backslashes stay in the pieces, for unquoted to resolve later. Splitting at spaces,
// tap "a b" gives tap and "a b".
std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator) {
    std::vector<std::string> pieces(1);
    bool inQuotes = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == separator && !inQuotes) {
            pieces.emplace_back();
            continue;
        }
        pieces.back() += text[i];
        if (text[i] == '"') {
            inQuotes = !inQuotes;
        } else if (text[i] == '\\' && inQuotes && i + 1 < text.size()) {
            // The escaped character is copied unseen, so that \" does not end the quotes.
            pieces.back() += text[++i];
        }
    }
    // Runs of separators leave empty pieces. A quoted empty text survives, as it still has its two
    // quotes.
    std::erase(pieces, "");
    return pieces;
}

bool isQuoted(std::string_view word) {
    return word.size() >= 2 && word.starts_with('"') && word.ends_with('"');
}

std::string unquoted(std::string_view word) {
    if (!isQuoted(word)) return std::string(word);
    std::string text;
    for (std::size_t i = 1; i + 1 < word.size(); ++i) {
        const bool isEscaped = word[i] == '\\';
        if (isEscaped) ++i;
        // Only \n has a meaning of its own; after a backslash, any other character stands for
        // itself.
        text += isEscaped && word[i] == 'n' ? '\n' : word[i];
    }
    return text;
}

Words::Words(std::string_view text) : words_(splitOutsideQuotes(text, ' ')) {
    // A comment begins at a # that is a word by itself; #5 or a quoted "#" is kept.
    words_.erase(std::find(words_.begin(), words_.end(), "#"), words_.end());
}

// On a mismatch nothing is consumed, so a caller can try one phrase after another.
bool Words::accept(std::string_view phrase) {
    const std::vector<std::string> wanted = platform::split(phrase, " ");
    if (wanted.size() > words_.size() || !std::equal(wanted.begin(), wanted.end(), words_.begin())) return false;
    words_.erase(words_.begin(), words_.begin() + std::ssize(wanted));
    return true;
}

// Takes a trailing keyword and number off together. If the keyword is there but no number follows,
// that is a Failure, not an absent option.
std::optional<double> Words::acceptLast(std::string_view keyword) {
    if (words_.size() < 2 || words_[words_.size() - 2] != keyword) return std::nullopt;
    const double number = numberIn(words_.back(), keyword);
    words_.resize(words_.size() - 2);
    return number;
}

bool Words::startsWithNumber() const {
    return !empty() && std::isfinite(platform::parseNumber(words_.front()));
}

std::string Words::word(std::string_view what) {
    if (empty()) throw Failure(fmt::format("{} is missing", what));
    std::string first = std::move(words_.front());
    words_.erase(words_.begin());
    return first;
}

double Words::number(std::string_view what) {
    return numberIn(word(what), what);
}

std::string Words::rest() {
    // The exchange empties the list, so requireEnd passes afterwards. Words are joined by single
    // spaces, whatever stood between them.
    return fmt::format("{}", fmt::join(std::exchange(words_, {}), " "));
}

void Words::requireEnd() const {
    if (!empty()) throw Failure(fmt::format("cannot understand \"{}\"", fmt::join(words_, " ")));
}

}  // namespace drive

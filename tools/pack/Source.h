#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pack {

struct Place {
    std::string file;
    int line = 0;

    std::string text() const { return file + ":" + std::to_string(line); }
};

/// Something wrong in a source. Code that does not know the line throws this, and `at` adds the place.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A fault whose message starts with "FILE:LINE: ".
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
    SourceError(const Place& place, const std::string& what) : std::runtime_error(place.text() + ": " + what) {}
};

template <class Work>
auto at(const Place& place, Work work) {
    try {
        return work();
    } catch (const Fault& fault) {
        throw SourceError(place, fault.what());
    }
}

struct Line {
    Place place;
    std::string text;
};

struct SourceFile {
    std::string path;
    std::string text;

    /// The file's name without its folders and extension.
    std::string stem() const;
    /// The lines that say something, each with its indented continuations joined on.
    std::vector<Line> lines(bool dropTrailingComments = true) const;
};

std::string_view trim(std::string_view text);
std::vector<std::string> split(std::string_view text, char separator);
std::string replaceAll(std::string text, std::string_view from, std::string_view to);

/// The first `separator` that stands outside double quotes, backticks and braces, or `npos`.
size_t findOutside(std::string_view text, char separator);
/// The trimmed pieces between the separators that `findOutside` sees.
std::vector<std::string> splitOutside(std::string_view text, char separator);
/// The non-empty pieces between the spaces that `findOutside` sees.
std::vector<std::string> words(std::string_view text);

bool isQuoted(std::string_view text, char quote = '"');
std::string unquote(std::string_view text, char quote = '"');

/// `key=value`; the key is empty when the text does not start with a name and an equals sign.
struct Setting {
    std::string key;
    std::string value;
};
Setting readSetting(std::string_view text);

std::optional<double> parseNumber(std::string_view text);
/// Like `parseNumber`, but anything else is a fault.
double toNumber(std::string_view text);

}  // namespace pack

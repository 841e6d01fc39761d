#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace drive {

/// A step cannot be read, or did not go as written.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Step {
    std::string place;  ///< "file:line", and where that file was included from.
    std::string text;
};

/// The steps of a file and of those that it includes. Throws `Failure` for one that is missing or includes itself.
std::vector<Step> readJourney(const std::string& path);

/// Cuts at each separator that is outside double quotes, and drops the empty pieces. The quotes stay.
std::vector<std::string> splitOutsideQuotes(std::string_view text, char separator);
bool isQuoted(std::string_view word);
/// Takes off the quotes, if it has them, and reads `\"`, `\\` and `\n` between them.
std::string unquoted(std::string_view word);

/// The words of a step, taken one after another. Taking one that is missing or malformed throws `Failure`.
class Words {
public:
    explicit Words(std::string_view text);

    bool empty() const { return words_.empty(); }
    /// Takes the next words if they are exactly `phrase`.
    bool accept(std::string_view phrase);
    /// Takes the last two words if the first of them is `keyword`, and gives the number that follows it.
    std::optional<double> acceptLast(std::string_view keyword);
    bool startsWithNumber() const;

    /// As written, with any quotes.
    std::string word(std::string_view what);
    std::string text(std::string_view what) { return unquoted(word(what)); }
    double number(std::string_view what);
    /// All that is left, joined by blanks.
    std::string rest();
    void requireEnd() const;

private:
    std::vector<std::string> words_;
};

}  // namespace drive

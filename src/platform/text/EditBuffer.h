#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

/// One line of text being typed: its characters, the caret and the limits on what may be entered.
class EditBuffer {
public:
    const std::u32string& characters() const { return characters_; }
    std::string text() const;
    /// Replaces the text, whatever the limits say, and puts the caret at its end.
    void setText(std::string_view text);

    std::size_t caret() const { return caret_; }
    void setCaret(std::size_t index);

    /// 0 is no limit.
    void setMaxChars(std::size_t count) { maxChars_ = count; }
    void setDigitsOnly(bool digitsOnly) { digitsOnly_ = digitsOnly; }

    // The edits answer whether the text changed.

    /// Enters at the caret as much of `text` as the limits admit. Line breaks and control characters never are.
    bool insert(std::string_view text);
    bool eraseBeforeCaret();
    bool eraseAfterCaret();

private:
    bool admits(char32_t code) const;

    std::u32string characters_;
    std::size_t caret_ = 0;
    std::size_t maxChars_ = 0;
    bool digitsOnly_ = false;
};

}  // namespace platform

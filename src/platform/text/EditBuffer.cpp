/*
 * Edits decoded characters rather than UTF-8 bytes, so a caret step or an erasure cannot split a
 * character. Bytes appear only where text comes in or goes out. Each operation leaves the caret
 * between 0 and the number of characters, which erasing and inserting rely on.
 */
#include "platform/text/EditBuffer.h"

#include <algorithm>

#include "platform/text/Utf8.h"

namespace platform {

std::string EditBuffer::text() const {
    return encodeUtf8(characters_);
}

void EditBuffer::setText(std::string_view text) {
    characters_ = decodeUtf8(text);
    caret_ = characters_.size();
}

void EditBuffer::setCaret(std::size_t index) {
    caret_ = std::min(index, characters_.size());
}

bool EditBuffer::insert(std::string_view text) {
    std::u32string entered = decodeUtf8(text);
    std::erase_if(entered, [this](char32_t code) { return !admits(code); });
    // The inner `min` keeps the unsigned subtraction from wrapping when `setText` has gone past
    // the limit: 5 allowed and 8 present leave 5 - 5 = 0.
    if (maxChars_ > 0) entered = entered.substr(0, maxChars_ - std::min(maxChars_, characters_.size()));
    characters_.insert(caret_, entered);
    caret_ += entered.size();
    return !entered.empty();
}

bool EditBuffer::eraseBeforeCaret() {
    if (caret_ == 0) return false;
    characters_.erase(--caret_, 1);
    return true;
}

bool EditBuffer::eraseAfterCaret() {
    if (caret_ == characters_.size()) return false;
    characters_.erase(caret_, 1);
    return true;
}

bool EditBuffer::admits(char32_t code) const {
    if (digitsOnly_) return code >= U'0' && code <= U'9';
    return code >= U' ' && (code < 0x7F || code > 0x9F);
}

}  // namespace platform

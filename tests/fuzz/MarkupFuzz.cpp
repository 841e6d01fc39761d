/*
 * Feeds arbitrary bytes to the markup reader and the text layout, and aborts when a bound or the
 * escaping rule is broken.
 */
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/text/Markup.h"
#include "platform/text/TextLayout.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform;
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const Letters letters = readMarkup(text);
    if (letters.size() > size) std::abort();
    // Escaped text must read back as the same letters as the raw text taken literally.
    if (readMarkup(escapeMarkup(text)) != readLiteral(text)) std::abort();

    // Advances run from 0 to 6, so letters without width occur too.
    const auto measure = [](char32_t, char32_t code) { return LetterMetrics{.advance = code % 7 * 1.0}; };
    if (layOutText(letters, measure, 20).lines.size() > letters.size() + 1) std::abort();
    return 0;
}

#include "velmor/ui/widget/BitmapLabel.h"

#include <fmt/format.h>
#include <algorithm>
#include <span>

#include "component/ComponentFactory.h"
#include "platform/text/Markup.h"
#include "platform/text/Utf8.h"
#include "platform/value/Number.h"
#include "platform/value/Text.h"

namespace velmor::ui {
namespace {

/// How many of a line's `count` characters stay on it, judging by their average width.
int charactersKept(int count, double lineWidth, double boxWidth) {
    const int average = count > 0 ? toInt(lineWidth / count) : 0;
    if (average == 0 || boxWidth <= average || lineWidth <= boxWidth) return count;
    const double excess = toInt(lineWidth - boxWidth);
    return std::max(1, toInt(count - excess / average));
}

/// Moves a cut that would split a Latin word back to the word's start, unless the word fills the line.
int beforeSplitWord(std::span<const Letter> letters, int cut) {
    const auto isInWord = [&](int index) { return letters[index].code > U' ' && letters[index].code <= U'~'; };
    int start = cut;
    while (start > 0 && isInWord(start) && isInWord(start - 1)) --start;
    return start > 0 && letters[start - 1].code == U' ' ? start : cut;
}

/// Lines are cut as letters, so that no cut falls inside a tag or loses a colour.
std::string markupOf(std::span<const Letter> letters) {
    std::string markup;
    for (const Letter& letter : letters) {
        const std::string character = escapeMarkup(encodeUtf8({&letter.code, 1}));
        markup +=
            letter.color ? fmt::format(R"(<font color="#{:06X}">{}</font>)", *letter.color, character) : character;
    }
    return markup;
}

}  // namespace

BitmapLabel::BitmapLabel(std::string text, std::string_view cid, double w, double gap, double h)
    : VBox(gap, w, h), text_(std::move(text)), cid_(cid) {}

void BitmapLabel::setLabel(std::string text) {
    text_ = std::move(text);
    invalidate(Dirty::Data);
}

void BitmapLabel::draw() {
    if (isInvalid(Dirty::Data)) {
        removeChildAll();
        if (!text_.empty()) {
            for (const std::string& line : split(text_, "<br/>")) addLine(line);
        }
    }
    VBox::draw();
}

void BitmapLabel::addLine(const std::string& line) {
    const Letters letters = readMarkup(line);
    std::span<const Letter> rest = letters;
    auto label = addChild(getLabel(line, cid_));
    while (true) {
        const int count = static_cast<int>(rest.size());
        const int fitting = charactersKept(count, label->width(), explicitWidth().value_or(0));
        if (fitting == count) return;
        const int kept = beforeSplitWord(rest, fitting);
        label->setText(markupOf(rest.first(static_cast<std::size_t>(kept))));
        rest = rest.subspan(static_cast<std::size_t>(kept));
        if (rest.size() > 1 && rest.front().code == U' ') rest = rest.subspan(1);
        label = addChild(getLabel(markupOf(rest), cid_));
    }
}

}  // namespace velmor::ui

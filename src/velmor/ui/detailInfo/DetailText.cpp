#include "velmor/ui/detailInfo/DetailText.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "platform/value/Text.h"
#include "velmor/ui/widget/BitmapLabel.h"
#include "velmor/ui/widget/QualityColorUtil.h"

namespace velmor::ui {
namespace {

constexpr std::string_view kBodyStyle = "g_font1017_l";
constexpr std::string_view kBreak = "<br/>";

/// A `BitmapLabel` cuts wherever the width ends, so a line that has spaces is first broken between its words.
std::string breakAtWords(const std::string& line, double width) {
    if (line.find('<') != std::string::npos) return line;  // a space may lie inside a tag
    std::string done;
    std::string current;
    for (const std::string& word : split(line, " ")) {
        std::string longer = current.empty() ? word : current + " " + word;
        if (!current.empty() && getLabel(longer, kBodyStyle)->width() > width) {
            done += current + std::string(kBreak);
            longer = word;
        }
        current = std::move(longer);
    }
    return done + current;
}

}  // namespace

std::string captionLine(int captionId, std::string_view value) {
    return tr(captionId) + ": " + std::string(value);
}

Ref<GLabel> getGradedName(int nameId, int grade, double room) {
    auto label = fitted(getLabel(tr(nameId), "g_font1060_l"), room);
    label->setColor(QualityColorUtil::getColor(grade));
    return label;
}

Ref<Control> getParagraph(const std::string& text, double width, double lineGap) {
    std::string broken;
    for (const std::string& line : split(text, kBreak)) broken += breakAtWords(line, width) + std::string(kBreak);
    if (broken.ends_with(kBreak)) broken.resize(broken.size() - kBreak.size());
    return make<BitmapLabel>(std::move(broken), kBodyStyle, width, lineGap);
}

Ref<GLabel> fitted(Ref<GLabel> label, double room) {
    label->setScale(room / std::max(room, label->textSize().width));
    return label;
}

}  // namespace velmor::ui

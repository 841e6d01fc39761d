/*
 * Builds the labels and wrapped paragraphs of the detail panels, with one body style and one way
 * to make a label fit.
 */
#include "velmor/ui/detailInfo/DetailText.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "velmor/ui/widget/BitmapLabel.h"
#include "velmor/ui/widget/QualityColorUtil.h"
#include "velmor/ui/widget/ShrinkToFit.h"

namespace velmor::ui {
namespace {

constexpr std::string_view kBodyStyle = "g_font1017_l";

}  // namespace

Ref<GLabel> getGradedName(int nameId, int grade, double room) {
    auto label = fitted(getLabel(tr(nameId), "g_font1060_l"), room);
    label->setColor(QualityColorUtil::getColor(grade));
    return label;
}

Ref<Control> getParagraph(const std::string& text, double width, double lineGap) {
    return make<BitmapLabel>(text, kBodyStyle, width, lineGap);
}

// Changes the label it is given and returns that same one, so the call can be nested inside
// addChild.
Ref<GLabel> fitted(Ref<GLabel> label, double room) {
    shrinkToFit(*label, room);
    return label;
}

}  // namespace velmor::ui

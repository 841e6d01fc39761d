/*
 * Fills the rules popup with heading-and-body pairs in one centred column, above a button that
 * closes it. The table of text ids drives the loop, so another paragraph needs only another row
 * there.
 */
#include "velmor/ui/everyDayAc/worldBoss/WorldBossRule.h"

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/ui/everyDayAc/worldBoss/WorldBossTexts.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

struct Paragraph {
    int heading;
    int body;
    bool wraps;  ///< Otherwise the body breaks only where its text says.
};

constexpr Paragraph kParagraphs[] = {{3543, 3544, false}, {3545, 3546, false}, {3547, 3548, true}};
constexpr double kTextWidth = 500;

}  // namespace

WorldBossRule::WorldBossRule() : PagePopup(700, 500) {
    setData({.title = getImage("title_str_activityrule")});
}

void WorldBossRule::initContent() {
    const auto column = content().addChild(make<VBox>(10), {.horizontalCenter = 0, .top = 15});
    for (const auto& [heading, body, wraps] : kParagraphs) {
        // The column is still empty on the first pass, so a rule stands only between paragraphs:
        // three of them get two.
        if (column->numChildren() > 0) column->addChild(getRule(kTextWidth));
        column->addChild(getLabel(tr(heading), "g_font1000_l"));
        // Only the third body gets the 500 width and word wrap.
        column->addChild(getLabel(tr(body), "g_font1008_l", wraps ? kTextWidth : 0))->setWordWrap(wraps);
    }
    content().addChild(
        getButton(tr(worldBossTexts::kTextOk), "yes_btn", owned(&PagePopup::remove), ButtonTheme::buttonB),
        {.horizontalCenter = 0, .bottom = 0});
}

}  // namespace velmor::ui

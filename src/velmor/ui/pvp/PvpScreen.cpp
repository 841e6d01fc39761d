/*
 * Lays out a content column and an info panel side by side, and puts a question before the actions
 * that cost something. `buildFrame` must run before titles, subtitles or parts are added, because
 * they go into the column that it creates.
 */
#include "velmor/ui/pvp/PvpScreen.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextPayForFight = 3410;

constexpr double kPanelGap = 4;
constexpr double kTitleTop = 4;
constexpr double kSubtitleTop = 68;
constexpr Size kSubtitleSize{226, 39};

}  // namespace

void PvpScreen::buildFrame(std::string_view title, const Ref<AnchorBox>& panel, int helpTextId) {
    setData(getTexture("background"));
    const auto row = addChild(make<HBox>(kPanelGap, VAlign::Middle), kCentered);
    // The column takes the height `Config::SWF_H`, against which the `top` of its parts is
    // measured.
    column_ = row->addChild(make<AnchorBox>(kColumnWidth, Config::SWF_H));
    setTitle(title);

    row->addChild(panel);
    // The negative offsets let the close and help buttons stick out over the panel's edge.
    panel->addChild(
        getButton({}, "close_btn", owned(&GScreen::remove), ButtonTheme::buttonE, 0, 0, {.right = -4, .top = -18}));
    const auto help = getHelpButton(helpTextId);
    help->setAnchors({.right = -4, .bottom = -14});
    panel->addChild(help);
}

void PvpScreen::setTitle(std::string_view title) {
    // A new title replaces the old one, which would otherwise stay underneath; at the first call
    // there is none.
    if (title_) title_->removeFromParent();
    title_ = addToColumn(getTitle(title), kTitleTop);
}

Ref<GLabel> PvpScreen::addSubtitle() {
    const auto bar = addToColumn(make<AnchorBox>(kSubtitleSize.width, kSubtitleSize.height), kSubtitleTop);
    bar->setName("subtitle");
    bar->addChild(getImage("bar_11", kSubtitleSize.width, kSubtitleSize.height));
    return bar->addChild(getLabel({}, "g_font1007_l"), kCentered);
}

void PvpScreen::placeInColumn(const Ref<DisplayObject>& part, double top) {
    column_->addChild(part, {.horizontalCenter = 0, .top = top});
}

void PvpScreen::confirm(std::string question, Callback<> onYes) {
    raiseAlert(*this, {.kind = AlertEvent::WHETHER, .text = std::move(question), .onYes = std::move(onYes)});
}

void PvpScreen::fightOrOfferFee(int triesLeft, std::string_view feeSetting, EventType<int> fight, int target) {
    // Copies the event and the target, because with no tries left it runs after this function has
    // returned.
    const auto start = [this, fight, target] { bubble(fight, target); };
    // With 1 try left the event goes out now; with 0 the same event waits for a yes to the fee.
    // The listener gets no sign of which way it came.
    if (triesLeft > 0) return start();
    confirm(tr(kTextPayForFight, Config::getGameConfig(feeSetting)), owned(start));
}

void PvpScreen::offerTry(int questionId, int price) {
    // The question's text takes the price and then the number of tries, which is 1.
    confirm(tr(questionId, price, 1), owned([this] { bubble(ADD_CHALLENGE_COUNT); }));
}

}  // namespace velmor::ui

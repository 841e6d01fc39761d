/*
 * Runs the campaign screen by joining a map of stage flags to a side panel of levels. A tab change
 * picks the stage rows and rebuilds the map; a chosen flag then comes back as an event that opens
 * or refills the panel and glides the map. The tab and the last cleared level are static, so they
 * outlive the screen and decide where the next one starts.
 */
#include "velmor/ui/barrier/Barrier.h"

#include "component/BitmapFontFormatUtil.h"
#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/GList.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "platform/controls/Radio.h"
#include "platform/controls/ToggleGroup.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/barrier/Frontier.h"
#include "velmor/ui/barrier/BarrierLine.h"
#include "velmor/ui/barrier/BarrierList.h"
#include "velmor/ui/barrier/BarrierMap.h"

namespace velmor::ui {
namespace {

constexpr int kTextNormal = 3100;
constexpr int kTextElite = 5247;
constexpr int kTextEliteClosed = 3619;

Ref<Radio> makeTab(int text, std::string name) {
    const auto tab = make<Radio>();
    tab->setName(std::move(name));
    tab->setLabel(tr(text));
    tab->setLabelFormat(BitmapFontFormatUtil::getTextFormat("g_font1006_l"));
    return tab;
}

}  // namespace

Barrier::Choice Barrier::BARRIER_DATA;

void Barrier::forget() {
    BARRIER_TYPE = kNormalTab;
    BARRIER_DATA = {};
}

void Barrier::initialize() {
    VelmorScreen::initialize();
    setX(Config::PADDING_L);
    // Half the panel's resting x is the middle of the strip left free beside it: a panel resting
    // at 700 puts the chosen flag at 350.
    map_ = addChild(make<BarrierMap>(BarrierList::restingX() / 2));
    addHeader();

    listen(*this, TOUCH, &Barrier::onTouch);
    listen(*map_, BarrierLine::FLAG_CHOSEN, &Barrier::openStage);
    listen(*tabs_, CHANGE, &Barrier::changeTab);
    // Comes after the listeners because changeTab, reached through CHANGE, is what builds the map.
    tabs_->setSelectedIndex(BARRIER_TYPE);
}

void Barrier::addHeader() {
    const auto header = addChild(make<HBox>(20, VAlign::Middle), {.left = 5, .top = 5});
    header->setFirstGap(3);
    header->addChild(
        getButton({}, "back_btn", owned(&GScreen::remove), ButtonTheme::buttonB, 65, 65, {}, getImage("icon_arrows")));
    tabs_ = make<ToggleGroup>();
    tabs_->add(header->addChild(makeTab(kTextNormal, "normal_btn")));
    tabs_->add(header->addChild(makeTab(kTextElite, "elite_btn")));
}

void Barrier::changeTab() {
    BARRIER_TYPE = tabs_->selectedIndex();
    const bool isElite = BARRIER_TYPE == kEliteTab;
    auto frontier = isElite ? model::eliteFrontier(args_.normalStages, args_.eliteStages)
                            : model::normalFrontier(args_.normalStages);
    if (frontier) {
        // The map has places for flags 0 to 26 only. A frontier of index 30 is replaced by the
        // stage at 26, which keeps positionOf within its table.
        if (frontier->Index > BarrierLine::kLastFlag) frontier = shownStages()[BarrierLine::kLastFlag];
        map_->build((BARRIER_DATA.barrierObj ? BARRIER_DATA.barrierObj : frontier)->Index, frontier);
    } else if (isElite) {
        // Without an elite frontier the screen explains why and returns to the normal tab.
        raiseTip(*this, tr(kTextEliteClosed));
        tabs_->setSelectedIndex(kNormalTab);
    }
}

const model::Rows<model::BarrierObj>& Barrier::shownStages() const {
    return BARRIER_TYPE == kEliteTab ? args_.eliteStages : args_.normalStages;
}

void Barrier::openStage(int index) {
    // Tells onTouch that this touch chose a flag, so that its end does not close the panel just
    // opened or refilled.
    hasTouchChosenFlag_ = true;
    if (!panel_) panel_ = addChild(make<BarrierList>(getTitle("title_str_barrier"), owned(&Barrier::rememberLevel)));
    const auto& chosen = shownStages().at(index);
    // The remembered level is handed over only with its own stage. For another stage null leaves
    // the choice to the panel.
    panel_->setStage(chosen, BARRIER_DATA.barrierObj == chosen ? BARRIER_DATA.levelObj : nullptr);
    map_->glideTo(index);
}

void Barrier::rememberLevel(const Ref<model::LevelObj>& level) {
    if (!panel_ || level->IsLock) return;
    // Selecting an open level that is not cleared yet empties the memory, so the next build
    // centres on the frontier again. Locked levels leave the memory as it was.
    BARRIER_DATA = level->Count > 0 ? Choice{panel_->barrierObj(), level} : Choice{};
}

void Barrier::onTouch(const Touch& touch) {
    if (touch.phase == TouchPhase::Began) hasTouchChosenFlag_ = false;
    if (touch.phase != TouchPhase::Ended || hasTouchChosenFlag_ || !panel_ || isDisposed()) return;
    // While the guide shows a step, only its hole takes touches, so the flags could not bring the panel back.
    if (GListBase::ISLOCK) return;
    if (!panel_->bounds().contains(touch.locationIn(*this))) closePanel();
}

void Barrier::closePanel() {
    map_->clearSelection();
    // panel_ is emptied before the slide begins, so a flag chosen meanwhile gets a new panel
    // instead of the one on its way out.
    std::exchange(panel_, nullptr)->slideOut();
}

}  // namespace velmor::ui

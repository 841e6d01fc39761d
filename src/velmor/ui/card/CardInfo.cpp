/*
 * Hosts the growth tabs of one card, one at a time, and hands each answer to the tab it concerns.
 * initData() stores the arguments and fills the tab list; each choice there reaches navTrigger(),
 * which discards the old tab and builds a new one from those arguments. The answer methods look up
 * the open tab by class through openTab(), so an answer that arrives after the player has moved on
 * is dropped.
 */
#include "velmor/ui/card/CardInfo.h"

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "velmor/ui/card/C_Conversion.h"
#include "velmor/ui/card/C_Evolution.h"
#include "velmor/ui/card/C_Skill.h"
#include "velmor/ui/card/C_Soul.h"
#include "velmor/ui/card/C_Upgrade.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextUpgrade = 3024;
constexpr int kTextEvolve = 7615;
constexpr int kTextConvert = 3025;
constexpr int kTextSoulCast = 3026;
constexpr int kTextSkills = 3027;
constexpr int kTextHelp = 3639;

/// In the order of the tab list.
enum TabIndex { kDevourTab, kEvolutionTab, kConversionTab, kSoulTab, kSkillTab };

}  // namespace

CardInfo::CardInfo() : ScenePopup(788, 502) {}

void CardInfo::initData(const CardInfoArgs& args) {
    // Stored before the tab list is set, since createTab() reads everything from here.
    args_ = args;
    // The rows must keep the order of TabIndex, because createTab() switches on the position.
    setData({.title = getImage("title_str_intensify"),
             .navRows = {{tr(kTextUpgrade), "upgrade_btn"},
                         {tr(kTextEvolve), "evolution_btn"},
                         {tr(kTextConvert), "conversion_btn"},
                         {tr(kTextSoulCast), "zhuhun_btn"},
                         {tr(kTextSkills), "skill_btn"}}});
}

void CardInfo::initContent() {
    ScenePopup::initContent();
    frone().addChild(getHelpButton(kTextHelp));
}

void CardInfo::navTrigger(const NavRow& /*row*/) {
    removeContentAll();
    container_ = content().addChild(createTab());
}

Ref<Control> CardInfo::createTab() const {
    const auto& [role, card, fodder, runes] = args_;
    const double w = content().width();
    const double h = content().height();
    switch (navId()) {
        // Fodder is asked for at this moment, so returning to a tab shows the cards left by then.
        case kDevourTab: return make<C_Upgrade>(card, fodder().upgCardList, w, h);
        case kEvolutionTab: return make<C_Evolution>(role, card, fodder().evoCardList, w, h);
        case kConversionTab: return make<C_Conversion>(*role, card, w, h);
        case kSoulTab: return make<C_Soul>(role, card, w, h);
        // Also the case for kSkillTab. It dereferences runes, which must therefore be set.
        default: return make<C_Skill>(*role, card, *runes, w, h);
    }
}

template <class Tab>
Tab* CardInfo::openTab() const {
    // Null before the first tab is built, after the tab is disposed of, or when another class is
    // open.
    return container_ && !container_->isDisposed() ? dynamic_cast<Tab*>(container_.get()) : nullptr;
}

void CardInfo::showCaptainSkill(const Ref<model::BuffObj>& skill) {
    if (auto* tab = openTab<C_Skill>()) tab->showCaptainSkill(*skill);
}

void CardInfo::showBuffSkill(const Ref<model::BuffSkillObj>& skill) {
    if (auto* tab = openTab<C_Skill>()) tab->showBuffSkill(*skill);
}

void CardInfo::evolutionFinish() {
    // Asks for the fodder again, whereas upgradeFinish() uses the lists passed with the answer.
    if (auto* tab = openTab<C_Evolution>()) tab->evolutionCard(args_.fodder().evoCardList);
}

void CardInfo::soulCard() {
    if (auto* tab = openTab<C_Soul>()) tab->soulCard();
}

void CardInfo::upgradeFinish(const FodderLists& fodder) {
    if (auto* tab = openTab<C_Upgrade>()) tab->upgradeFinish(fodder.upgCardList);
}

}  // namespace velmor::ui

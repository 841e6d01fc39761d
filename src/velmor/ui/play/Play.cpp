/*
 * Lists friends with the figures of their captains, and offers a button on each row and another
 * below the list to go on without one. `initData` stores the arguments that `initContent` and
 * `choose` read later. Both kinds of button end in `choose`, which bubbles the barrier with the
 * friend, or with null for a skip, and then removes the popup.
 */
#include "velmor/ui/play/Play.h"

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/friend/FriendObj.h"
#include "velmor/ui/base/VelmorListItem.h"
#include "velmor/ui/widget/CardCombatBox.h"
#include "velmor/ui/widget/CardQualityStar.h"
#include "velmor/ui/widget/CardThumb.h"

namespace velmor::ui {
namespace {

using model::FriendObj;
using FriendHandler = Callback<const Ref<FriendObj>&>;

constexpr int kTextSkip = 3324;
constexpr int kTextSelect = 3325;

constexpr double kListHeight = 420;
constexpr double kRowHeight = 90;

class CombatFriendItem : public VelmorListItem<FriendObj> {
public:
    CombatFriendItem(double width, const FriendHandler& choose) : VelmorListItem(width, kRowHeight) {
        // A row is chosen with its button, so the list's own selection is not drawn.
        setShowsSelection(false);
        const auto line = addChild(make<HBox>(20, VAlign::Middle), {.left = 10, .verticalCenter = 0});
        captain_ = line->addChild(make<CardThumb>(nullptr, CardThumbOptions{.isShowLevel = true}));

        const auto column = line->addChild(make<VBox>(10));
        name_ = column->addChild(getTrueTypeLabel({}, "g_font1012_l"));
        // Names are shown as plain text, so markup characters in one appear as typed.
        name_->setHtml(false);
        const auto details = column->addChild(make<HBox>(10, VAlign::Middle));
        const CardCombatInfo::Fields fields{{CardCombatInfo::HP}, {CardCombatInfo::ATTACK}};
        stats_ = details->addChild(make<CardCombatInfoH>(nullptr, CardCombatInfo::ECOMBAT, fields, "g_font1012_l", 10));
        stars_ = details->addChild(make<CardQualityStar>());

        // The friend is read at the press and not when the row is built, as a row gets its record
        // later. The handler is captured by copy because the parameter is a reference.
        addChild(
            getButton(tr(kTextSelect), "select_btn", owned([this, choose] { choose(data()); }), ButtonTheme::buttonB),
            {.right = 10, .verticalCenter = 0});
    }

private:
    void drawItem(const Ref<FriendObj>& helper) override {
        captain_->setCardObj(helper->Captain);
        name_->setText(helper->Name);
        stats_->setCardObj(helper->Captain);
        // The captain is dereferenced here, so a friend without one must not reach the list.
        stars_->setCardObj(helper->Captain->ConfigObj);
    }

    Ref<CardThumb> captain_;
    Ref<GLabel> name_;
    Ref<CardCombatInfoH> stats_;
    Ref<CardQualityStar> stars_;
};

}  // namespace

Play::Play() : PagePopup(697, 549) {}

void Play::initData(const PlayArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_combatfriend")});
}

void Play::initContent() {
    PagePopup::initContent();
    const double width = content().width();
    const auto column = content().addChild(make<VBox>(0, HAlign::Center), kCentered);

    const auto list = column->addChild(getList<FriendObj>(width, kListHeight, verticalLayout({.gap = 5})));
    list->setRowType<CombatFriendItem>(width, FriendHandler(owned(&Play::choose)));
    list->setDataProvider(args_.friendList);

    column->addChild(getButton(tr(kTextSkip), "skip_btn", owned([this] { choose(nullptr); }), ButtonTheme::buttonB));
}

void Play::choose(const Ref<FriendObj>& helper) {
    // The first choice wins: `exchange` gives false once and true from then on, so a second press,
    // on a row or on skip, raises no further event.
    if (std::exchange(hasChosen_, true)) return;
    // Must come before `remove`, since the event travels up through the parents that the popup has
    // while it is shown.
    bubble(SELECT_BARRIER_FRIEND, {args_.barrier_id, helper});
    remove();
}

}  // namespace velmor::ui

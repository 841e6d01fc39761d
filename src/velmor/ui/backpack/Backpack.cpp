/*
 * Lists the categories as rows of item tiles and opens a menu of actions for the tile that is
 * tapped. Details and use are bubbled at once with the item's id, while combining and selling
 * first open a popup that asks for a number. That number comes back through raiseWithCount, which
 * bubbles it together with the id. The backpack itself changes no item; it only raises events.
 */
#include "velmor/ui/backpack/Backpack.h"

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/events/ViewEvent.h"
#include "velmor/ui/backpack/SellItemPopup.h"
#include "velmor/ui/backpack/SynthesisPopup.h"
#include "velmor/ui/widget/ItemThumb.h"
#include "velmor/ui/widget/TileMenu.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

using model::BackpackTab;
using model::ItemObj;

constexpr int kTextSell = 3004;
constexpr int kTextDetails = 3261;
constexpr int kTextCombine = 3508;
constexpr int kTextUse = 3606;
constexpr int kTextHelp = 3644;

constexpr double kRowHeight = 111;
constexpr double kListShortfall = 30;

class BackpackThumbItem : public GListItem<ItemObj> {
public:
    BackpackThumbItem()
        : GListItem(BaseThumb::kSize, BaseThumb::kSize), thumb_(addChild(make<ItemThumb>(nullptr, true))) {}

private:
    void drawItem(const Ref<ItemObj>& item) override {
        thumb_->setName("item_" + std::to_string(item->ConfigObj->BaseId));
        thumb_->setItemObj(item);
    }

    Ref<ItemThumb> thumb_;
};

class BackpackItem : public GListItem<BackpackTab> {
public:
    explicit BackpackItem(double w) : GListItem(w, kRowHeight) {
        addChild(getScale9Image("item_bg", {39, 44, 1, 25}, w, kRowHeight));
        const auto line = addChild(make<HBox>(20, VAlign::Middle), {.left = 20, .verticalCenter = 0});
        const auto flag = line->addChild(make<AnchorBox>());
        flag->addChild(getImage("flag_4"), kCentered);
        title_ = flag->addChild(getLabel({}, "g_font1025_l"), kCentered);
        items_ = line->addChild(getList<ItemObj>(495, BaseThumb::kSize, horizontalLayout({.gap = 5})));
        items_->setRowType<BackpackThumbItem>();
    }

private:
    // A new category replaces the title and the whole data of the inner list, so nothing of the
    // row's former category remains.
    void drawItem(const Ref<BackpackTab>& category) override {
        title_->setText(tr(category->title));
        items_->setDataProvider(category->list);
    }

    Ref<GLabel> title_;
    Ref<GList<ItemObj>> items_;
};

}  // namespace

// Has to run before initContent, which builds the rows from args_.
void Backpack::initData(const BackpackArgs& args) {
    args_ = args;
    setData({.title = getImage("title_str_backpack")});
    listen(*this, VIEW_ITEM_DETAIL, &Backpack::onItemTap);
}

void Backpack::initContent() {
    PagePopup::initContent();
    const double width = content().width();
    // Being centred, the list leaves half of the shortfall, 15, free above and below.
    const auto list =
        content().addChild(getList<BackpackTab>(width, content().height() - kListShortfall, verticalLayout({.gap = 5})),
                           {.verticalCenter = 0});
    list->setRowType<BackpackItem>(width);
    // The list takes references, so each category is copied into an object of its own.
    for (const BackpackTab& category : args_.categories) list->addItem(make<BackpackTab>(category));
    addChild(getHelpButton(kTextHelp));
}

// VIEW_ITEM_DETAIL reaches this listener from two sources. From a tile it is stopped and answered
// with the menu; from the menu's details entry the backpack bubbles it itself, so the target is no
// ItemThumb and the event travels on. Without the test the details entry would never get past the
// backpack.
void Backpack::onItemTap(Event& event) {
    const auto* tile = event.targetAs<ItemThumb>();
    if (!tile) return;  // the details entry
    event.stopPropagation();
    openTileMenu(*this, *tile, menuFor(tile->itemObj()));
}

std::vector<CircleMenuItem> Backpack::menuFor(const Ref<ItemObj>& item) {
    const auto& definition = *item->ConfigObj;
    const int id = definition.BaseId;
    // The popup is made only when the entry is chosen. The lambdas hold the item and its id by
    // value, as they run after menuFor has returned.
    const auto combine = [this, item, id] {
        make<SynthesisPopup>(item, raiseWithCount(SYNTHESIS_ITEM, id))->addPopUp();
    };
    const auto sell = [this, item, id] { make<SellItemPopup>(item, raiseWithCount(SELL_ITEM, id))->addPopUp(); };
    // A SynthesisData of "0" means that the item can't be combined. With a SynthesisCount of 5,
    // owning 4 leaves the entry disabled and owning 5 enables it.
    const bool canCombine = definition.SynthesisData != "0" && item->Num >= definition.SynthesisCount;
    // A SellPrice of 0 marks an item that can't be sold, however many there are.
    const bool canSell = item->Num > 0 && definition.SellPrice != 0;
    return {
        {tr(kTextDetails), "details_btn", owned([this, id] { bubble(VIEW_ITEM_DETAIL, id); })},
        {tr(kTextCombine), "compound_btn", owned(combine), {}, canCombine},
        {tr(kTextSell), "sell_btn", owned(sell), {}, canSell},
        {tr(kTextUse), "use_btn", owned([this, id] { bubble(USE_ITEM, id); }), {}, definition.UseTime > 0},
    };
}

// Fixes the event and the item now and leaves the number open: for SELL_ITEM and item 12, a
// confirmed 3 bubbles {12, 3}.
Callback<int> Backpack::raiseWithCount(EventType<ItemAmount> type, int itemId) {
    return owned([this, type, itemId](int num) { bubble(type, {itemId, num}); });
}

}  // namespace velmor::ui

/*
 * Fills one area with either the entrance or the shop behind one of its doors. A door bubbles
 * BUY_CARD with its shop number, Altar hears it and puts a newly built shop in the area, and the
 * back button brings the entrance back. Shops are built from the stored arguments on each visit,
 * so a shop opens on its first tab again.
 */
#include "velmor/ui/altar/Altar.h"

#include "component/layout/HBox.h"
#include "core/text/Langage.h"
#include "velmor/Config.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/ui/mall/content/MallContent.h"
#include "velmor/ui/mall/item/ShopItem.h"

namespace velmor::ui {
namespace {

using model::ItemObj;
using model::MallObj;
using model::Rows;

constexpr int kTextsOfBadgeTabs[] = {3049, 3050, 3051, 3052};
constexpr int kTextsOfTTabs[] = {3053, 3054, 3055, 3056};
constexpr int kTextsOfSTabs[] = {3306, 3307};
constexpr int kTextRankLimit = 3419;

constexpr double kAreaHeight = 450;
constexpr double kTileWidth = 156;

// The values are also the numbers in the picture names and the payload of BUY_CARD, so the order
// can't change alone.
enum Shop { kBadgeShop, kTShop, kSShop };

class AltarEntrance : public HBox {
public:
    /// With the `Shop` that was chosen.
    static constexpr EventType<int> BUY_CARD{"buyCard"};

    AltarEntrance() : HBox(10) {
        for (const int shop : {kBadgeShop, kTShop, kSShop}) addDoor(shop);
    }

private:
    void addDoor(int shop) {
        // Pictures count from 0 and lettering from 1: shop 1 takes altar_1_btn and altar_1, but
        // altar_2_1 and altar_2_2.
        const std::string picture = "altar_" + std::to_string(shop);
        const std::string lettering = "altar_" + std::to_string(shop + 1);
        const auto door = addChild(make<AnchorBox>());
        door->addChild(getIconButton(picture + "_btn", {picture}, owned([this, shop] { bubble(BUY_CARD, shop); })));
        // The lettering lies over the button and must leave the touches to it.
        door->addChild(getImage(lettering + "_1"), {.horizontalCenter = 0, .top = 20})->setTouchable(false);
        door->addChild(getImage(lettering + "_2"), {.horizontalCenter = 0, .bottom = 24})->setTouchable(false);
    }
};

/// How many the player has of each currency.
class CountBar : public HBox {
public:
    explicit CountBar(const Rows<ItemObj>& stacks) : HBox(24, VAlign::Middle, 0, 48) {
        setPadding({.left = 16});
        for (const auto& stack : stacks) addCount(*stack);
    }

private:
    void addCount(const ItemObj& stack) {
        const auto pair = addChild(make<HBox>(4, VAlign::Middle));
        pair->addChild(getImageLoader(stack.ConfigObj->IconPack, 26, 26));
        const auto label = pair->addChild(getLabel({}, "g_font1007_l"));
        // The label is captured by value, as the watch calls this long after addCount has
        // returned.
        const auto show = [label](double count) { label->setText("x " + numberText(count)); };
        show(stack.Num);
        watch(stack.Num, show);
    }
};

/// A shop that takes another item on each of its four tabs.
class ItemAltar : public MallContent {
protected:
    using Lists = std::array<Rows<MallObj>, 4>;

    // The first tab is chosen here, not in MallContent, because showTab reads lists_, which is set
    // only after the base constructor has run. tabTexts is a mere view, so the array behind it has
    // to outlive the shop, as the constants above do.
    ItemAltar(double w, Ref<model::RoleObj> role, std::span<const int> tabTexts, const Rows<ItemObj>& stacks,
              Lists lists)
        : MallContent(w, std::move(role), tabTexts, "card"), lists_(std::move(lists)) {
        addChild(make<CountBar>(stacks));
        chooseTab(0);
    }

private:
    void showTab(int index) final { listData<ShopItem>(lists_[index], kTileWidth); }

    Lists lists_;
};

class BAltar : public ItemAltar {
public:
    BAltar(double w, const AltarArgs& args)
        : ItemAltar(w, args.role, kTextsOfBadgeTabs, args.badgeStacks, args.badgeLists) {}
};

class TAltar : public ItemAltar {
public:
    TAltar(double w, const AltarArgs& args) : ItemAltar(w, args.role, kTextsOfTTabs, args.tStacks, args.tLists) {}
};

/// Names the rank that its card needs, once the player has the level.
class SCardItem : public ShopItem {
public:
    using ShopItem::ShopItem;

private:
    // ShopItem draws first, and its result stands if the level is too low or RankLimit is 0, which
    // means no rank is asked for. RankLimit is itself a text id, hence the inner tr.
    void drawItem(const Ref<MallObj>& entry) override {
        ShopItem::drawItem(entry);
        if (role().Level < entry->LevelLimit || entry->RankLimit == 0) return;
        showCondition(levelLine(), tr(kTextRankLimit, tr(entry->RankLimit)), role().Rank >= entry->BadgeId);
    }
};

// Not an ItemAltar, since it has two tabs, no CountBar and its own type of row.
class SAltar : public MallContent {
public:
    SAltar(double w, const AltarArgs& args) : MallContent(w, args.role, kTextsOfSTabs, "card"), lists_(args.sLists) {
        chooseTab(0);
    }

private:
    void showTab(int index) final { listData<SCardItem>(lists_[index], kTileWidth); }

    std::array<Rows<MallObj>, 2> lists_;
};

Ref<MallContent> createShop(int shop, double w, const AltarArgs& args) {
    switch (shop) {
        case kBadgeShop: return make<BAltar>(w, args);
        case kTShop: return make<TAltar>(w, args);
        default: return make<SAltar>(w, args);
    }
}

}  // namespace

// The area and the back button must exist before showEntrance, which empties the one and hides the
// other. The listener sits on the altar, so it outlasts each entrance that showShop removes.
void Altar::initData(const AltarArgs& args) {
    args_ = args;
    setData(getTexture("altar_bg"));
    area_ = make<AnchorBox>(kShopWidth, kAreaHeight, VAlign::Middle, HAlign::Center);
    addShop("title_str_altar", area_, *args.role, 13);
    back_ = addChild(getButton({}, "back_btn", owned(&Altar::showEntrance), ButtonTheme::buttonB, 65, 65,
                               {.left = Config::PADDING_L + 10, .top = 5}, getImage("icon_arrows")));
    listen(*this, AltarEntrance::BUY_CARD, &Altar::showShop);
    showEntrance();
}

void Altar::showEntrance() {
    back_->setVisible(false);
    area_->removeChildAll();
    area_->addChild(make<AltarEntrance>());
}

void Altar::showShop(int shop) {
    back_->setVisible(true);
    area_->removeChildAll();
    area_->addChild(createShop(shop, kShopWidth, args_));
}

}  // namespace velmor::ui

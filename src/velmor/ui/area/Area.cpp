/*
 * Shows the seats of one tier at a time, with the player's own figures beside them. A tab calls
 * showTier, which sets title and rate, cuts the tier's seats out of the stored state and lets the
 * tier's build function turn them into cards, a grid or a list. The challenge button of a seat
 * bubbles CHALLENGE with the seat's id up to Area, which decides on the fight. initData must come
 * before initialize, which presses the first tab.
 */
#include "velmor/ui/area/Area.h"

#include <algorithm>
#include <span>

#include "component/ButtonTheme.h"
#include "component/layout/MBox.h"
#include "core/text/Langage.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/DomainObj.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/base/VelmorList.h"
#include "velmor/ui/pvp/CollectBlock.h"
#include "velmor/ui/pvp/NameBar.h"
#include "velmor/ui/pvp/PvpInfo.h"
#include "velmor/ui/pvp/PvpParts.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/CardThumb.h"

namespace velmor::ui {
namespace {

using model::DomainSeat;
using Seats = std::span<const DomainSeat>;

constexpr int kTextNoRank = 3034;
constexpr int kTextReward = 3138;
constexpr int kTextOwnSeat = 3195;
constexpr int kTextNoSeat = 3196;
constexpr int kTextVacant = 3312;
constexpr int kTextHelp = 3646;

constexpr Size kContentSize{597, 445};
constexpr Size kSmallCardSize{130, 210};
constexpr Size kRowSize{543, 110};
constexpr Size kTabSize{110, 50};
constexpr double kTabBarHeight = 64;

/// With the seat.
constexpr EventType<int> CHALLENGE{"challenge"};

/// The caption and the value joined by a bare colon: a blank that the words want is in the texts.
std::string withColon(int captionId, const std::string& value) {
    return tr(captionId) + ":" + value;
}

// Null for a vacant seat; a holder's Captain is passed on as it is, so callers have to allow for
// null in both cases.
Ref<model::CardObj> captainOf(const DomainSeat& seat) {
    return seat.roleObj ? seat.roleObj->Captain : nullptr;
}

Ref<model::ConfigCardObj> captainDefinitionOf(const DomainSeat& seat) {
    const auto captain = captainOf(seat);
    return captain ? captain->ConfigObj : nullptr;
}

/// What the three kinds of seat card have in common. Each places the parts in its own way.
struct SeatFacts {
    // The handler reads the seat from the button's data when it is pressed, not when it is built.
    // A list row that is redrawn for another seat therefore challenges the seat it shows now.
    SeatFacts(Ref<NameBar> nameBar, int playerId) : name(std::move(nameBar)), playerId(playerId) {
        button->onTrigger(button->owned([](GButton& self) { self.bubble(CHALLENGE, self.data<int>()); }));
    }

    // Must run before the button is of use, as it stores the seat id that CHALLENGE carries. It
    // can be repeated for another seat, since it sets each part anew. A vacant seat can be
    // challenged, while the player's own is disabled.
    void show(const DomainSeat& seat) const {
        const auto& holder = seat.roleObj;
        name->show(holder ? holder->Name : tr(kTextVacant), holder ? holder->Level.get() : 0);
        rank->setText(withColon(kTextRank, tr(holder ? holder->RankName : kTextNoRank)));
        button->setData(seat.id);
        button->setEnabled(!holder || holder->Rid != playerId);
    }

    Ref<NameBar> name;
    int playerId;
    Ref<GLabel> rank = getLabel({}, "g_font1022_l");
    Ref<GButton> button = getActionButton(kTextChallenge, "challenge_btn", {});
};

class Area1Item : public VBox {
public:
    Area1Item(const DomainSeat& seat, int playerId)
        : Area1Item(seat, make<CardAvatar>(captainDefinitionOf(seat)), {NameBar::banner(272), playerId}, 12) {}

protected:
    // Shared with Area2Item, which passes another picture, a narrower name bar and a smaller gap.
    // The facts may be a temporary: the parts live on as children of the box, and the button's
    // handler doesn't refer back to the struct.
    Area1Item(const DomainSeat& seat, const Ref<Control>& picture, const SeatFacts& facts, double gap)
        : VBox(gap, HAlign::Center) {
        addChild(picture);
        addChild(facts.name);
        addChild(facts.rank);
        addChild(facts.button);
        facts.show(seat);
    }
};

class Area2Item : public Area1Item {
public:
    Area2Item(const DomainSeat& seat, int playerId)
        : Area1Item(seat, make<CardConfigThumb>(captainDefinitionOf(seat)),
                    {NameBar::banner(kSmallCardSize.width), playerId}, 4) {
        setSize(kSmallCardSize.width, kSmallCardSize.height);
    }
};

// The parts are placed once in the constructor, and drawItem only refills them, so a row can serve
// one seat after another.
class StrongAreaItem : public GListItem<DomainSeat> {
public:
    explicit StrongAreaItem(int playerId)
        : GListItem(kRowSize.width, kRowSize.height), facts_(NameBar::plain(220), playerId) {
        addChild(getPlate(kRowSize));
        captain_ = addChild(make<CardThumb>(), {.left = 20, .verticalCenter = 0});
        const auto lines = addChild(make<VBox>(8, HAlign::Center), {.left = 130, .verticalCenter = 0});
        lines->addChild(facts_.name);
        lines->addChild(facts_.rank);
        addChild(facts_.button, {.right = 20, .verticalCenter = 0});
    }

private:
    void drawItem(const Ref<DomainSeat>& seat) override {
        captain_->setCardObj(captainOf(*seat));
        facts_.show(*seat);
    }

    SeatFacts facts_;
    Ref<CardThumb> captain_;
};

Ref<Control> getThrone(Seats seats, int playerId) {
    return make<Area1Item>(seats.front(), playerId);
}

// Rows of three: the six seats of 5 to 10 need two rows, at most 2 * 210 + 20 = 440 high, which
// fits the content height of 445.
Ref<Control> getSeatGrid(Seats seats, int playerId) {
    const auto grid = make<MBox>(3, 20, 15, kSmallCardSize.width, kSmallCardSize.height);
    for (const DomainSeat& seat : seats) grid->addChild(make<Area2Item>(seat, playerId));
    return grid;
}

// The list holds references to its entries, so each seat is copied into an object of its own.
Ref<Control> getSeatList(Seats seats, int playerId) {
    std::vector<Ref<DomainSeat>> rows;
    for (const DomainSeat& seat : seats) rows.push_back(make<DomainSeat>(seat));
    const auto list = make<VelmorList<DomainSeat>>(kRowSize.width, kContentSize.height);
    list->list().setRowType<StrongAreaItem>(playerId);
    list->setDataProvider(std::move(rows));
    return list;
}

struct Tier {
    int nameId;
    int firstSeat;  ///< Its rate is shown for the whole tier.
    int lastSeat;
    Ref<Control> (*build)(Seats, int playerId);
};

// The ranges must join without gaps, in seat order, and end at the last seat: tierNameOf searches
// them and showTier cuts by them. The position in the table is also the tab index and, plus one,
// the number in the title and button names.
constexpr Tier kTiers[] = {
    {3198, 1, 1, getThrone},
    {3199, 2, 4, getSeatGrid},
    {3200, 5, 10, getSeatGrid},
    {3201, 11, 30, getSeatList},
    {3202, 31, model::DomainState::kSeatCount, getSeatList},
};
constexpr int kTierCount = std::size(kTiers);

// Both ends of a range count, so seat 4 is in the second tier and seat 5 in the third. A seat of 0
// lies in none and gives the text for having no seat.
int tierNameOf(int seat) {
    for (const Tier& tier : kTiers) {
        if (seat >= tier.firstSeat && seat <= tier.lastSeat) return tier.nameId;
    }
    return kTextNoSeat;
}

std::string titleOf(int tierIndex) {
    return "title_str_area_" + std::to_string(tierIndex + 1);
}

}  // namespace

// Outside the unnamed namespace because Area.h declares it for the info_ member.
class AreaInfo : public PvpInfo {
public:
    explicit AreaInfo(const AreaArgs& args) : PvpInfo(args.role, 15) {
        addHonourBlock(true);
        addRule();
        addFigure(kTextOwnSeat, "own_seat", tr(tierNameOf(args.state.top)));
        addFigure(kTextTriesLeft, "tries", std::to_string(role().dayObj->qzlyCount));
        addRule();
        collect_ = column().addChild(make<CollectBlock>(CollectBlock::Source::seat, args.state.uncollected));
        addCurrencies();
        // A top of 0 means that the player holds no seat, so there is nothing to count up each
        // second.
        if (args.state.top != 0) every(kSecond, [this] { collect_->tick(); });
    }

    CollectBlock& collectBlock() const { return *collect_; }

private:
    Ref<CollectBlock> collect_;
};

// The tab is clamped here for the title and again in initialize for the press, so an index out of
// range opens the nearest tier: 9 gives the last, -1 the first.
void Area::initData(const AreaArgs& args) {
    args_ = args;
    const int tab = std::clamp(args.tab, 0, kTierCount - 1);
    info_ = make<AreaInfo>(args);
    buildFrame(titleOf(tab), info_, kTextHelp);
    rate_ = addSubtitle();
    content_ = addToColumn(make<AnchorBox>(kContentSize.width, kContentSize.height), 112);
    addTabs();
    listen(*this, CHALLENGE, &Area::challenge);
}

void Area::initialize() {
    PvpScreen::initialize();
    // Pressed on the stage, so that its click and its trigger are heard as those of a touch would be.
    tabs_.group()[std::clamp(args_.tab, 0, kTierCount - 1)]->trigger();
}

void Area::addTabs() {
    const auto bar = addToColumn(make<AnchorBox>(kColumnWidth, kTabBarHeight), 562);
    bar->addChild(getImage("bar_10", kColumnWidth, kTabBarHeight));
    const auto row = bar->addChild(make<HBox>(5), kCentered);
    for (int index = 0; index < kTierCount; ++index) {
        tabs_.addButton(row->addChild(getButton(tr(kTiers[index].nameId), "btn_" + std::to_string(index + 1),
                                                owned([this, index] { showTier(index); }), ButtonTheme::buttonD,
                                                kTabSize.width, kTabSize.height)));
    }
}

// Also moves the mark in the tab group, from which getAreaType reads the index.
void Area::showTier(int index) {
    const Tier& tier = kTiers[index];
    tabs_.clickButton(*tabs_.group()[index]);
    setTitle(titleOf(index));
    // The tier's first seat stands for the whole tier; if the table has no row for it, the rate
    // reads 0.
    const auto row = model::lookUp(args_.seatTable, tier.firstSeat);
    rate_->setText(withColon(kTextReward, tr(kTextHonourAMinute, row ? row->Honour : 0)));

    // Seats count from 1 and the span from 0. For seats 5 to 10, first(10) and then subspan(4)
    // leave the entries 4 to 9. roleList must reach at least to lastSeat, since a span doesn't
    // check this.
    const Seats seats = Seats(args_.state.roleList).first(tier.lastSeat).subspan(tier.firstSeat - 1);
    content_->removeChildAll();
    content_->addChild(tier.build(seats, args_.role->Rid), kCentered);
}

void Area::challenge(int seat) {
    fightOrOfferFee(args_.role->dayObj->qzlyCount, "DomainChallengeMoney", DOMAIN_COMBAT, seat);
}

// Needs initData to have run, as info_ is null until then.
void Area::updateHonour(const model::HonourUpdate& left) {
    info_->collectBlock().updateHonour(left);
}

}  // namespace velmor::ui

/*
 * Builds a column of rooms beside an info panel and keeps the two in step with the room that is
 * held. `initData` makes the panel first, because `buildFrame` places it, and adds the rooms last,
 * because they go into the column that `buildFrame` makes. Button presses leave as bubbled events,
 * and `updateHonour` and `exitPancratium` bring the results back. In between, the panel's timer
 * counts the hold down and lets the uncollected honour grow.
 */
#include "velmor/ui/pancratium/Pancratium.h"

#include "core/text/Langage.h"
#include "core/utils/TimeUtil.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/pvp/CollectBlock.h"
#include "velmor/ui/pvp/PvpInfo.h"
#include "velmor/ui/pvp/PvpParts.h"

namespace velmor::ui {
namespace {

constexpr int kTextHoldTime = 3186;
constexpr int kTextLeave = 3193;
constexpr int kTextOccupy = 3225;
constexpr int kTextYield = 3341;
constexpr int kTextDuration = 3342;
constexpr int kTextDurationValue = 3343;
constexpr int kTextHelp = 3649;

constexpr Size kRoomSize{500, 130};
constexpr double kRoomGap = 40;

}  // namespace

class PancratiumItem : public AnchorBox {
public:
    PancratiumItem(int index, int rate, ButtonHandler onOccupy) : AnchorBox(kRoomSize.width, kRoomSize.height) {
        plate_ = addChild(getPlate(kRoomSize));
        addChild(getImage("card_avatar_" + std::to_string(index)), {.left = 14, .verticalCenter = 0});

        const auto facts = addChild(make<VBox>(5), {.left = 135, .verticalCenter = 0});
        facts->addChild(getImage("pancratium_str_" + std::to_string(index)));
        facts->addChild(getCaptionLine(kTextYield))->addChild(getLabel(tr(kTextHonourAMinute, rate), kValueStyle));
        facts->addChild(getCaptionLine(kTextDuration))->addChild(getLabel(tr(kTextDurationValue), kValueStyle));

        // Both buttons stand in the same place, so `setHeld` must show one and hide the other.
        const Anchors buttonPlace{.right = 18, .verticalCenter = 0};
        occupy_ = addChild(getActionButton(kTextOccupy, "occupy_btn", std::move(onOccupy)), buttonPlace);
        exit_ = addChild(getActionButton(kTextLeave, "exit_btn", owned([this] { bubble(Pancratium::EXIT_ABATTOIR); })),
                         buttonPlace);
        mark_ = addChild(getImage("occupy"), {.left = -14, .top = -18});
        setHeld(false);
    }

    void setHeld(bool isHeld) {
        plate_->setTexture(getTexture(isHeld ? "flag_2" : "flag_1"));
        mark_->setVisible(isHeld);
        exit_->setVisible(isHeld);
        occupy_->setVisible(!isHeld);
    }

private:
    Ref<Scale9Image> plate_;
    Ref<GButton> occupy_;
    Ref<GButton> exit_;
    Ref<GImage> mark_;
};

class PancratiumInfo : public PvpInfo {
public:
    explicit PancratiumInfo(const PancratiumArgs& args)
        : PvpInfo(args.role, 15), room_(args.state.room), lastTime_(args.state.lastTime) {
        // With `true` the honour bar follows the role's honour while the panel is open.
        addHonourBlock(true);
        addRule();
        const auto& triesLeft = role().dayObj->abattoirCount;
        const auto tries = addFigure(kTextTriesLeft, "tries", std::to_string(triesLeft));
        watch(triesLeft, [tries](int left) { tries->setText(std::to_string(left)); });
        holdTime_ = addFigure(kTextHoldTime, "hold_time", TimeUtil::formatShortTime(lastTime_));
        addRule();
        collect_ = column().addChild(make<CollectBlock>(CollectBlock::Source::room, args.state.uncollected));
        addCurrencies();

        // `endHold` writes to `holdTime_`, so this must come after the lines are built. Without a
        // room it puts the time at zero, whatever `lastTime` the state brought.
        if (room_ == 0) {
            endHold();
        } else {
            timer_ = every(kSecond, &PancratiumInfo::tick);
        }
    }

    CollectBlock& collectBlock() const { return *collect_; }

    /// The room held after leaving one. Only a move to none ends the hold: a hold starts only with a new screen.
    void setRoom(int room) {
        room_ = room;
        if (room_ == 0) endHold();
    }

private:
    // Reached from the constructor, from a leave and from the countdown. Stopping the timer also
    // stops the honour from growing, while the amount gathered so far stays on show. It changes
    // the panel alone; the room's card is set back in `exitPancratium`.
    void endHold() {
        room_ = 0;
        timer_.cancel();
        holdTime_->setText(TimeUtil::formatShortTime(0));
    }

    void tick() {
        // Comes before the countdown so that the last second still earns honour: with `lastTime_`
        // at 1, the block gains its second, then the time reaches 0 and the hold ends.
        collect_->tick();
        if (--lastTime_ <= 0) return endHold();
        holdTime_->setText(TimeUtil::formatShortTime(lastTime_));
    }

    int room_;  ///< 0 once no room is held.
    int lastTime_;
    Ref<GLabel> holdTime_;
    Ref<CollectBlock> collect_;
    Subscription timer_;
};

void Pancratium::initData(const PancratiumArgs& args) {
    role_ = args.role;
    info_ = make<PancratiumInfo>(args);
    buildFrame("title_str_pancratium", info_, kTextHelp);
    addRooms(args.state);
}

void Pancratium::addRooms(const model::PancratiumState& state) {
    const auto rooms = addToColumn(make<VBox>(kRoomGap), 110);
    for (int index = 0; index < std::ssize(state.honourList); ++index) {
        // Rooms count from 1 and the list from 0, so a state with room 2 marks the card at index
        // 1. Room 0 matches no card and leaves `heldRoom_` null.
        const int room = index + 1;
        const auto card = rooms->addChild(
            make<PancratiumItem>(index, state.honourList[index], owned([this, room] { occupy(room); })));
        if (room == state.room) heldRoom_ = card;
    }
    if (heldRoom_) heldRoom_->setHeld(true);
}

void Pancratium::occupy(int room) {
    // While tries are left this raises the fight event with the room at once; otherwise the player
    // must first agree to the fee.
    fightOrOfferFee(role_->dayObj->abattoirCount, "AbattoirChallengeMoney", PANCRATIUM_COMBAT, room);
}

void Pancratium::updateHonour(const model::HonourUpdate& left) {
    info_->collectBlock().updateHonour(left);
}

void Pancratium::exitPancratium(const model::PancratiumState& state) {
    // Taking the pointer out as the card is set back makes a repeated exit harmless to the cards,
    // as it then finds null. A state that still names a room leaves the mark where it is.
    if (state.room == 0 && heldRoom_) std::exchange(heldRoom_, nullptr)->setHeld(false);
    info_->setRoom(state.room);
}

}  // namespace velmor::ui

/*
 * Builds the battleground window: the role's own figures, the score of the two camps, up to five
 * opponents to attack and the one next in reserve. `initData` puts the first opponents into slots
 * and the rest into a queue. Cards bubble only their index; `challenge` turns it into `PVP` or
 * `PVE`, and `offerSwap` asks for payment before it bubbles `CHANGE_PLAYER`. Confirming swaps
 * nothing by itself: `updatePlayer` moves the front of the queue into the slot.
 */
#include "velmor/ui/battleground/Battleground.h"

#include <fmt/format.h>

#include <cmath>

#include "core/text/Langage.h"
#include "platform/controls/ProgressBar.h"
#include "velmor/Config.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/barrier/LevelObj.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/pvp/NameBar.h"
#include "velmor/ui/pvp/PvpInfo.h"
#include "velmor/ui/pvp/PvpParts.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/HonourICON.h"
#include "velmor/ui/widget/NameUI.h"
#include "velmor/ui/widget/Thumb.h"

namespace velmor::ui {

/// A place in the list. Its card follows a swap without the list losing its scroll position.
class OpponentSlot : public Record {
public:
    // The place in `slots_`, fixed when the slot is made. A swap changes the opponent and leaves
    // this alone, so the events of a card keep pointing at the right slot.
    int index = 0;
    Observable<Ref<model::Opponent>> opponent{*this, "opponent"};
};

namespace {

using model::Opponent;

constexpr int kTextAttack = 3159;
constexpr int kTextBracket = 3163;
constexpr int kTextKills = 3164;
constexpr int kTextAwards = 3166;
constexpr int kTextNextOpponent = 3168;
constexpr int kTextNobodyToSwap = 3180;
constexpr int kTextPayForSwap = 3181;
constexpr int kTextCounterattacks = 3233;
constexpr int kTextOwnCamp = 3234;
constexpr int kTextFirstCamp = 3345;
constexpr int kTextSecondCamp = 3346;
constexpr int kTextTries = 3429;
constexpr int kTextBuyTry = 3430;
constexpr int kTextHelp = 3647;

constexpr int kCardsShown = 5;
constexpr Size kCardSize{164, 255};
constexpr double kCardGap = 20;
constexpr Size kReserveSize{597, 130};
constexpr Size kScoreBarSize{540, 34};
constexpr double kCampIconScale = 0.8;

/// Both with the card's index.
constexpr EventType<int> CHALLENGE{"challenge"};
constexpr EventType<int> UPDATE{"update"};

// Each lower bound belongs to its bracket and each upper bound to the next: level 20 gives 20 and
// 35, not 1 and 20. A level below 1, or of 99 and more, fits none and gives an empty text.
std::string bracketText(int level) {
    constexpr int kBounds[] = {1, 20, 35, 55, 99};
    for (std::size_t i = 1; i < std::size(kBounds); ++i) {
        if (level >= kBounds[i - 1] && level < kBounds[i]) return tr(kTextBracket, kBounds[i - 1], kBounds[i]);
    }
    return {};
}

// An opponent is a role or a stage. Where `role` is null, `stage` must be set, since the name then
// comes from it.
std::string nameOf(const Opponent& opponent) {
    return opponent.role ? opponent.role->Name : tr(opponent.stage->SubName);
}

std::string powerOf(const Opponent& opponent) {
    return captioned(kTextPower, opponent.role ? opponent.role->Combat.get() : 0);
}

class OpponentThumb : public Thumb {
public:
    OpponentThumb() : vocation_(addPicture("vocation", 0, 0, {.right = -3, .bottom = -3})) {}

    // The captain's picture stands for the role. A stage, or a role without a captain, gets the
    // treasure picture. The vocation's source is set in both cases, because the same thumb is used
    // again when a swap brings another opponent.
    void show(const Opponent& opponent) {
        const auto captain = opponent.role && opponent.role->Captain ? opponent.role->Captain->ConfigObj : nullptr;
        vocation_->setSource(captain ? "card_vocation_" + std::to_string(captain->Vocation) : "");
        if (!captain) return initData("border_1_1", "treasure");
        initData("border_1_" + std::to_string(captain->QualityColor), captain->ResourceId);
    }

private:
    Ref<GImageLoader> vocation_;
};

class CampScoreBar : public AnchorBox {
public:
    explicit CampScoreBar(const model::BattlegroundState& war) : AnchorBox(kScoreBarSize.width, kScoreBarSize.height) {
        constexpr Rect kGrid{12, 4, 3, 25};
        const auto [width, height] = kScoreBarSize;
        const auto bar = addChild(getProgressBar({}, width));
        bar->setSkins(getScale9Image("progressBar_red_middle", kGrid, width, height),
                      getScale9Image("progressBar_middle_5", kGrid, 10, height));
        bar->setValue(war.firstCampShare());
        addChild(getScale9Image("progressBar_front", {11, 13, 4, 6}, width, height));

        // A bottom distance equal to the bar's height places the score just above the bar, while
        // the negative side distance lets the camp's icon stick out over its end.
        addCamp(1, captioned(kTextFirstCamp, numberText(war.camp[0])), {.left = -26, .verticalCenter = -8},
                {.left = 36, .bottom = height});
        addCamp(2, captioned(kTextSecondCamp, numberText(war.camp[1])), {.right = -26, .verticalCenter = -8},
                {.right = 36, .bottom = height});
        // The ball marks where the two colours meet. Its anchor counts from the middle of the bar:
        // a share of 0.25 gives 135 of 540, less 270, so it stands 135 left of the middle. Added
        // last, it lies over the bar and its front.
        addChild(getImage("icon_ball"),
                 {.horizontalCenter = std::floor(war.firstCampShare() * width) - width / 2, .verticalCenter = 0});
    }

private:
    void addCamp(int camp, std::string score, const Anchors& iconPlace, const Anchors& scorePlace) {
        const auto icon = getImage("icon_camp_" + std::to_string(camp));
        icon->setScale(kCampIconScale);
        addChild(icon, iconPlace);
        addChild(getLabel(std::move(score), "g_font1045_l"), scorePlace);
    }
};

// A card for one slot. `drawItem` fills it from the slot's opponent, and its two buttons send the
// slot's index upwards, so the card decides nothing about tries or payment.
class BattlegroundItem : public GListItem<OpponentSlot> {
public:
    BattlegroundItem() : GListItem(kCardSize.width, kCardSize.height) {
        flag_ = addChild(getImageLoader({}, kCardSize.width, kCardSize.height));
        thumb_ = addChild(make<OpponentThumb>(), {.horizontalCenter = 0, .top = 20});
        name_ = addChild(NameBar::plain(140), {.horizontalCenter = 0, .top = 101});
        power_ = addChild(getLabel({}, "g_font1022_l"), {.horizontalCenter = 0, .top = 136});
        // The attack button and the mark of defeat share this place; `drawItem` shows exactly one
        // of them.
        const Anchors actionPlace{.horizontalCenter = 0, .verticalCenter = 60};
        button_ =
            addChild(getActionButton(kTextAttack, "challenge_btn", owned([this] { bubble(CHALLENGE, data()->index); })),
                     actionPlace);
        beaten_ = addChild(getImage("challengeLose"), actionPlace);
        addChild(getIconButton("update_btn", {"icon_update"}, owned([this] { bubble(UPDATE, data()->index); }),
                               {.right = 0, .top = 4}));
    }

private:
    void drawItem(const Ref<OpponentSlot>& slot) override {
        const Opponent& opponent = *slot->opponent.get();
        flag_->setSource(opponent.isBeaten ? "flag_enabled" : "flag");
        thumb_->show(opponent);
        name_->show(nameOf(opponent));
        power_->setText(powerOf(opponent));
        // A stage has no power of its own, and `powerOf` would show it as 0.
        power_->setVisible(opponent.role != nullptr);
        button_->setVisible(!opponent.isBeaten);
        beaten_->setVisible(opponent.isBeaten);
    }

    Ref<GImageLoader> flag_;
    Ref<OpponentThumb> thumb_;
    Ref<NameBar> name_;
    Ref<GLabel> power_;
    Ref<GButton> button_;
    Ref<GImage> beaten_;
};

// The column of the role's own figures, added from top to bottom in the order of the calls. The
// kills and counterattacks are read once, when it is built; the tries are followed, since they can
// change while the window is open.
class BattlegroundInfo : public PvpInfo {
public:
    BattlegroundInfo(const BattlegroundArgs& args, Callback<> onPlus) : PvpInfo(args.role, 7, kHeight, 240) {
        const model::DayObj& day = *role().dayObj;
        addHonourBlock(false);
        addRule();
        addFigure(kTextKills, "kills", std::to_string(day.battlegroundkillCount));
        addFigure(kTextCounterattacks, "counterattacks", std::to_string(day.battlegroundCounterattackCount));
        addAwards(kTextAwards, args.state.awardGold, args.state.awardHonour, "g_font1045_l");
        followTries(addTries(column(), kTextTries, 62, std::move(onPlus)));
        addRule();
        addCamp();
        addCurrencies();
    }

private:
    void followTries(GLabel& tries) {
        const auto drawTries = [&tries](int left) {
            // The tries left are shown against the configured `War_ChallengeNum`. The lambda holds
            // the label by reference, so the label has to live as long as the watch.
            tries.setText(outOf(left, Config::getGameConfig("War_ChallengeNum")));
        };
        drawTries(role().dayObj->battlegroundCount);
        watch(role().dayObj->battlegroundCount, drawTries);
    }

    void addCamp() {
        const auto line = addLine(kTextOwnCamp);
        line->addChild(getImage(fmt::format("icon_camp_{}", role().Camp), 48, 52));
        line->addChild(getImage(fmt::format("camp_{}_str", role().Camp)));
    }
};

}  // namespace

/// The opponent whom the next swap brings.
class BattlegroundInfoItem : public AnchorBox {
public:
    BattlegroundInfoItem() : AnchorBox(kReserveSize.width, kReserveSize.height) {
        constexpr double kNameWidth = 260;
        addChild(getPlate(kReserveSize));
        thumb_ = addChild(make<OpponentThumb>(), {.left = 40, .verticalCenter = 0});
        const auto lines = addChild(make<VBox>(8, HAlign::Center), {.left = 160, .verticalCenter = 0});
        name_ = lines->addChild(make<NameUI>("", 0, kNameWidth));
        name_->setBar(getImage("border_33", kNameWidth));
        power_ = lines->addChild(getLabel({}, kCaptionStyle));
        rank_ = addChild(make<HonourICON>(), {.left = 440, .verticalCenter = 0});
    }

    /// Null hides the card.
    void show(const Ref<Opponent>& opponent) {
        setVisible(opponent != nullptr);
        // A hidden card keeps the details of its last opponent; the next one shown overwrites
        // them.
        if (!opponent) return;
        const auto& role = opponent->role;
        thumb_->show(*opponent);
        name_->setValue(nameOf(*opponent));
        // A stage gets level 0 and power 0 here, and its rank is hidden, because `setRoleObj`
        // needs a role.
        name_->setLevel(role ? role->Level.get() : 0);
        power_->setText(powerOf(*opponent));
        rank_->setVisible(role != nullptr);
        if (role) rank_->setRoleObj(*role);
    }

private:
    Ref<OpponentThumb> thumb_;
    Ref<NameUI> name_;
    Ref<GLabel> power_;
    Ref<HonourICON> rank_;
};

void Battleground::initData(const BattlegroundArgs& args) {
    // Set before anything else, since the subtitle below and the later handlers read the role from
    // here.
    role_ = args.role;
    buildFrame("title_str_battleground", make<BattlegroundInfo>(args, owned(&Battleground::offerOneMore)), kTextHelp);
    addSubtitle()->setText(bracketText(role_->Level));
    addToColumn(make<CampScoreBar>(args.state), 134);
    addOpponents(args.state.challengeList);
    addReserve();
    // Both events bubble up from the cards, so listening on the window covers every slot,
    // whichever opponent it holds.
    listen(*this, CHALLENGE, &Battleground::challenge);
    listen(*this, UPDATE, &Battleground::offerSwap);
}

void Battleground::addOpponents(const std::vector<Ref<Opponent>>& opponents) {
    for (const auto& opponent : opponents) {
        // Of 7 opponents, the first 5 get slots 0 to 4 and the other 2 wait in the queue in their
        // given order. With 5 or fewer the queue stays empty and the reserve card is hidden.
        if (std::ssize(slots_) == kCardsShown) {
            queue_.push_back(opponent);
            continue;
        }
        const auto slot = make<OpponentSlot>();
        slot->index = static_cast<int>(slots_.size());
        slot->opponent = opponent;
        slots_.push_back(slot);
    }
    const auto layout = horizontalLayout({.gap = kCardGap, .padding = {.left = kCardGap}});
    const auto list = addToColumn(getList<OpponentSlot>(kColumnWidth, kCardSize.height, layout), 186);
    list->setRowType<BattlegroundItem>();
    // The list shares the slots with `slots_`, so a new opponent in a slot reaches its card
    // without a new data provider.
    list->setDataProvider(slots_);
}

void Battleground::addReserve() {
    addToColumn(getLabel(tr(kTextNextOpponent), "g_font1000_l"), 450);
    reserve_ = addToColumn(make<BattlegroundInfoItem>(), 482);
    drawReserve();
}

void Battleground::drawReserve() {
    // Has to run after every change of the queue, or the card would promise an opponent who is no
    // longer next.
    reserve_->show(queue_.empty() ? nullptr : queue_.front());
}

void Battleground::challenge(int index) {
    // Without tries left, an attack turns into the offer to buy one, and no fight is announced.
    // The count is only read here, not lowered.
    if (role_->dayObj->battlegroundCount <= 0) return offerOneMore();
    const Opponent& opponent = *slots_[index]->opponent.get();
    // A role is announced by its `Rid` and a stage by its `BaseId`, under different events, so the
    // two kinds of id are not mixed up.
    if (opponent.role) {
        bubble(PVP, opponent.role->Rid);
    } else {
        bubble(PVE, opponent.stage->BaseId);
    }
}

void Battleground::offerSwap(int index) {
    // Tested before the price is put to the player, so nobody is asked to pay when there is no one
    // to swap in.
    if (queue_.empty()) return raiseTip(*this, tr(kTextNobodyToSwap));
    confirm(tr(kTextPayForSwap, Config::getGameConfig("War_ChangeMoney")),
            owned([this, index] { bubble(CHANGE_PLAYER, index); }));
}

void Battleground::updatePlayer(int index) {
    // The queue is tested again, as it may have run empty since the swap was offered.
    if (queue_.empty()) return;
    slots_[index]->opponent = queue_.front();
    // The front is copied into the slot before it is erased. With A and B waiting, the slot gets A
    // and the reserve shows B. The opponent who was replaced does not join the queue, so each swap
    // shortens it by one.
    queue_.erase(queue_.begin());
    drawReserve();
}

// Reached in two ways: from the plus beside the tries and from an attack with none left.
void Battleground::offerOneMore() {
    offerTry(kTextBuyTry, role_->dayObj->battlegroundBuyChallengCount);
}

}  // namespace velmor::ui

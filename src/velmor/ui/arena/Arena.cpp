/*
 * Shows the player's standing beside either the rivals to challenge or, for the player in first
 * place, a champion's picture. A rival's button leads to challenge, which asks for a try, then for
 * the end of the cooldown, and bubbles ARENA_COMBAT only when neither stands in the way or the
 * player agrees to pay. ArenaInfo counts the cooldown down, and challenge reads the live value
 * from it.
 */
#include "velmor/ui/arena/Arena.h"

#include "component/layout/MBox.h"
#include "core/text/Langage.h"
#include "core/utils/TimeUtil.h"
#include "velmor/Config.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/user/DayObj.h"
#include "velmor/ui/pvp/NameBar.h"
#include "velmor/ui/pvp/PvpInfo.h"
#include "velmor/ui/pvp/PvpParts.h"
#include "velmor/ui/widget/BitmapLabel.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/CardAvatar.h"
#include "velmor/ui/widget/CardThumb.h"
#include "velmor/ui/widget/NumberHUi.h"

namespace velmor::ui {
namespace {

constexpr int kTextOwnPlace = 3142;
constexpr int kTextPlaceAward = 3144;
constexpr int kTextTries = 3145;
constexpr int kTextCooldown = 3146;
constexpr int kTextPlace = 3149;
constexpr int kTextBuyTry = 3151;
constexpr int kTextAwardNote = 3335;
constexpr int kTextChampion = 3412;
constexpr int kTextSkipCooldown = 3428;
constexpr int kTextHelp = 3648;

constexpr Size kCardSize{170, 250};
constexpr double kCardGap = 15;
constexpr double kContentTop = 88;
// The last place drawn with digit pictures: 10000 still is, while 10001 becomes a plain label.
constexpr int kLastPlaceInDigits = 10000;

class ChallengeItem : public AnchorBox {
public:
    ChallengeItem(const model::RoleObj& rival, ButtonHandler onChallenge)
        : AnchorBox(kCardSize.width, kCardSize.height) {
        addChild(getImage("flag"));
        const auto column = addChild(make<VBox>(5, HAlign::Center), {.horizontalCenter = 0, .top = 18});
        column->addChild(make<CardThumb>(rival.Captain));
        column->addChild(NameBar::plain(140))->show(rival.Name);
        column->addChild(getLabel(tr(kTextPlace) + " :" + std::to_string(rival.Ranking), kCaptionStyle));
        column->addChild(getActionButton(kTextChallenge, "challenge_btn", std::move(onChallenge)));
    }
};

}  // namespace

class ArenaInfo : public PvpInfo {
public:
    // The order of the calls is the order of the lines from top to bottom. coolTime_ is set before
    // the body because addTriesAndCooldown draws it and decides on the timer by it.
    ArenaInfo(const ArenaArgs& args, Callback<> onPlus) : PvpInfo(args.role, 25, 575), coolTime_(args.state.CoolTime) {
        addPlace(args.state.Ranking);
        addAwards(kTextPlaceAward, args.state.awardGold, args.state.awardHonour, "g_font1007_l");
        addRule();
        addFigure(kTextPower, "power", std::to_string(role().Combat));
        addRule();
        addTriesAndCooldown(std::move(onPlus));
        addRule();
        column().addChild(make<BitmapLabel>(tr(kTextAwardNote), "g_font1048_l", kColumnWidth));
        addCurrencies();
    }

    /// Seconds left.
    int coolTime() const { return coolTime_; }

private:
    void addPlace(int place) {
        const auto line = addLine(kTextOwnPlace);
        line->setName("place");
        if (place > kLastPlaceInDigits) {
            line->addChild(getLabel(std::to_string(place), "g_font1007_l"));
        } else {
            line->addChild(make<NumberHUi>("number_blue_", std::to_string(place), kDigitGap));
        }
    }

    void addTriesAndCooldown(Callback<> onPlus) {
        const auto lines = column().addChild(make<VBox>(8));
        GLabel& tries = addTries(*lines, kTextTries, 32, std::move(onPlus));
        // The reference is to the label itself, which the column keeps, so it stays valid for the
        // watch after this function returns.
        const auto drawTries = [&tries](int left) { tries.setText(std::to_string(left)); };
        drawTries(role().dayObj->arenaCount);
        watch(role().dayObj->arenaCount, drawTries);

        cooldown_ = lines->addChild(getLabel({}, kCaptionStyle));
        drawCooldown();
        // With no cooldown the timer must not start: tick would go from 0 to -1, miss its test for
        // 0 and run on.
        if (coolTime_ > 0) timer_ = every(kSecond, &ArenaInfo::tick);
    }

    // Cancels before drawing, so the last second is still drawn: from 1 the count goes to 0, the
    // timer ends and the line shows zero.
    void tick() {
        if (--coolTime_ == 0) timer_.cancel();
        drawCooldown();
    }

    void drawCooldown() { cooldown_->setText(captioned(kTextCooldown, TimeUtil::formatShortTime(coolTime_))); }

    int coolTime_;
    Ref<GLabel> cooldown_;
    Subscription timer_;
};

// The role and the info panel come first, because the buttons made later use both when pressed.
// The choice is made once, so a new ranking needs a new call with a new state.
void Arena::initData(const ArenaArgs& args) {
    role_ = args.role;
    info_ = make<ArenaInfo>(args, owned(&Arena::offerOneMore));
    buildFrame("title_str_arena", info_, kTextHelp);
    if (args.state.Ranking == 1) {
        addChampion();
    } else {
        addChallengers(args.state);
    }
}

void Arena::addChampion() {
    const auto area = addToColumn(make<AnchorBox>(540, 500), kContentTop);
    area->addChild(getImage("arena_champion"), kCentered);
    const auto column = area->addChild(make<VBox>(15, HAlign::Center), kCentered);
    // A player may have no captain, in which case the avatar is given null.
    column->addChild(make<CardAvatar>(role_->Captain ? role_->Captain->ConfigObj : nullptr));
    column->addChild(NameBar::banner(272, "g_font1052_l"))->show(role_->Name, role_->Level);
    column->addChild(make<BitmapLabel>(tr(kTextChampion), "g_font1006_l", 250))->setHorizontalAlign(HAlign::Center);
}

void Arena::addChallengers(const model::ArenaState& state) {
    const auto grid = addToColumn(make<MBox>(3, kCardGap, kCardGap, kCardSize.width, kCardSize.height), kContentTop);
    for (const auto& rival : state.challengers()) {
        // Only the id is captured, so the button doesn't depend on the rival object.
        grid->addChild(make<ChallengeItem>(*rival, owned([this, rid = rival->Rid] { challenge(rid); })));
    }
}

// The order matters: without tries left, the player is offered a try and never asked to pay for
// the cooldown first. With 2 tries and 30 seconds left the price of skipping is confirmed; with 0
// seconds the fight starts at once.
void Arena::challenge(int rid) {
    if (role_->dayObj->arenaCount <= 0) return offerOneMore();
    // Captures by value, since the confirmation may call it after challenge has returned.
    const auto fight = [this, rid] { bubble(ARENA_COMBAT, rid); };
    if (info_->coolTime() <= 0) return fight();
    confirm(tr(kTextSkipCooldown, Config::getGameConfig("ArenaCoolTimeMoney")), owned(fight));
}

void Arena::offerOneMore() {
    offerTry(kTextBuyTry, Config::getGameConfig("ArenaChallengeMoney"));
}

}  // namespace velmor::ui

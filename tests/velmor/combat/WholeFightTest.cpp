// Fights in the real client, against the stand-in server.

#include "drive/Player.h"
#include "platform/mvc/Facade.h"
#include "support/GameTest.h"
#include "velmor/command/enter/EnterLoader.h"
#include "velmor/command/enter/Gates.h"
#include "velmor/command/enter/RouteTable.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/buffSkill/BuffSkillObj.h"
#include "velmor/module/card/CardObj.h"
#include "velmor/module/combat/Combat.h"
#include "velmor/module/item/ItemObj.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/skill/Skill.h"
#include "velmor/module/skill/SkillObj.h"
#include "velmor/module/vip/VipObj.h"

namespace velmor {
namespace {

constexpr int kLongFrame = 250;
// Bounds the loop in skipToResult, so that a fight that hangs ends the test instead of blocking
// it.
constexpr int kFramesOfTheLongestFight = 10000;

/// Holds the end of each wave against what the server has said of it.
struct Referee : Mediator {
    Referee() : Mediator("Referee") {
        addEvent(ENTER_COMBAT, [this](const Value& data) {
            // Kept until the wave ends, when the fighters are compared with it. A reply need not
            // mention Gold; then the last known amount stays valid.
            reply = data;
            if (data["role"].has("Gold")) gold = data["role"]["Gold"].asNumber();
        });
        // A wave ends either in the pause or in the result, so both are checked. ENTER also
        // carries other routes, which are passed over.
        addEvent(COMBAT_ADJUST_TEAM, &Referee::checkHealth);
        addEvent(ENTER, [this](const EnterRequest& request) {
            if (request.type == EnterType::COMBAT_RESULT.name) checkHealth();
        });
    }

    void checkHealth() {
        // Counted so that a test can tell that health was really compared, and not that no wave
        // ever ended.
        ++wavesEnded;
        for (const auto& [id, entry] : reply["cardList"].entries()) {
            const auto fighter = proxy<model::Combat>().getCombatCardObj(id);
            // The client reaches its HP by playing the record step by step, while EndHP is the
            // server's own figure, so a harm lost or applied twice shows here.
            EXPECT_EQ(fighter->HP, entry["EndHP"].asInt()) << id;
            EXPECT_EQ(fighter->IsDie, entry["EndHP"] == 0) << id;
        }
    }

    Value reply;
    // Read from the role when the referee is made, so it needs a logged-in player.
    double gold = playerRole()->Gold->Num;
    int wavesEnded = 0;
};

class WholeFightTest : public testing::Test {
protected:
    WholeFightTest() {
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        play({"account veteran", "tap login_btn", "tap Announcement/close_btn", "tap enterGame_btn",
              "await HallMediator"});
        // Registered after the hall is reached, as the steps above log the role in that the
        // referee reads.
        Facade::current().registerMediator(referee = make<Referee>());
    }

    void play(std::initializer_list<std::string> steps) {
        // A step that fails throws, so the steps after it are not tried.
        for (const std::string& step : steps) player.play({"test", step});
    }

    bool isShown(std::string_view target) { return !session.client().scene().find(target).empty(); }

    void skipToResult() {
        for (int frame = 0; frame < kFramesOfTheLongestFight && !isShown("CombatResultMediator"); ++frame) {
            // Between waves the arrow has to be tapped to go on; otherwise time passes in one long
            // frame. Running out of frames is not reported here, so callers have to check what
            // they reached.
            play({isShown("combatAdjustArrow") ? "tap combatAdjustArrow" : "skip " + std::to_string(kLongFrame)});
        }
    }

    // The player keeps working on this session, so the session is declared first and destroyed
    // last.
    drive::Session session{{.client = {.device = {.appFolder = sampleAssetsFolder() + "/.."}}}};
    drive::Player player{session};
    Ref<Referee> referee;
};

TEST_F(WholeFightTest, FightsInLongFramesEndWithTheServersHealthAndGold) {
    play({"server team 5 23114 30 1 22205 30 3 23610 30 9 23210 30"});
    for (int fight = 0; fight < 6; ++fight) {
        // Speeds run 1, 2, 3 and again while the kind of fight alternates, so the six fights pair
        // each speed with both kinds.
        playerRole()->combatSpeed = fight % 3 + 1;
        if (fight % 2 == 0) {
            enter(EnterType::PKBARRIER, {1701, 118 + fight, 2});
        } else {
            enter(EnterType::PKFRIEND, 115 + fight);
        }
        skipToResult();
        Notifier::send(LEAVE_COMBAT);
        play({"await HallMediator", "wait 700"});
        if (isShown("Alert")) play({"tap Alert/close_btn", "await gone Alert"});  // the offer to befriend the helper
        // Compared after the return to the hall, when the amounts held back during the fight
        // should have arrived.
        EXPECT_EQ(playerRole()->Gold->Num, referee->gold);
    }
    // More than six endings in six fights means that at least one fight had several waves.
    EXPECT_GT(referee->wavesEnded, 6);
}

/// Names an atlas that is nowhere to be found, with files that are not there either.
void loseArt(std::string& effect, std::vector<std::string>& files) {
    // "0" means that there is no effect. Renaming it would turn an absent effect into a missing
    // one.
    if (effect == "0") return;
    effect += "_gone";
    // The suffix goes before the extension, so "a/b.atf" becomes "a/b_gone.atf". A path without a
    // dot would make insert throw.
    for (std::string& file : files) file.insert(file.rfind('.'), "_gone");
}

TEST_F(WholeFightTest, FightsWhoseEffectsHaveNoArtStillEndWithTheServersHealth) {
    // The entries are changed in the shared skill table, before any fight reads them.
    for (const auto& skill : Notifier::proxy<model::Skill>().getSkillList()) {
        loseArt(skill->MyEffect, skill->MyEffect_URL);
        loseArt(skill->MiddleEffect, skill->MiddleEffect_URL);
        loseArt(skill->RangeEffect, skill->RangeEffect_URL);
        loseArt(skill->StruckEffect, skill->StruckEffect_URL);
    }
    for (const auto& buff : Notifier::proxy<model::BuffSkill>().getBuffSkillList()) {
        loseArt(buff->MyEffect, buff->MyEffect_URL);
        loseArt(buff->MyEndEffect, buff->MyEndEffect_URL);
    }
    play({"server team 5 23114 30 1 22205 30 3 23610 30 9 23210 30"});
    for (int fight = 0; fight < 3; ++fight) {
        playerRole()->combatSpeed = fight + 1;
        enter(EnterType::PKBARRIER, {1701, 118 + 2 * fight, 2});
        skipToResult();
        // Stops here if the fight got stuck waiting for art, since skipToResult itself gives up
        // silently.
        ASSERT_TRUE(isShown("CombatResultMediator"));
        Notifier::send(LEAVE_COMBAT);
        play({"await HallMediator", "wait 700"});
        if (isShown("Alert")) play({"tap Alert/close_btn", "await gone Alert"});
    }
    EXPECT_GE(referee->wavesEnded, 3);
}

TEST_F(WholeFightTest, AReturnRouteThatIsRefusedLeadsToTheHallOnceItsAlertIsRead) {
    constexpr Route<> kHub{"HUB"};
    // Opening this route asks the server for a fight record, which it refuses with the alert
    // expected below.
    hub<RouteTable>().add(kHub,
                          [] { EnterLoader::load({.protocol = Protocol_AMF::viewCombatRec, .data = {0}}, [] {}); });
    // Set before the fight, as leaving it reads where to go.
    CombatCallback::data = {routeTo(kHub)};
    enter(EnterType::PKFRIEND, 101);
    skipToResult();
    // While the alert is open the hall must not be there yet. It follows once OK is tapped.
    play({"tap ok_btn", "expect text \"too long ago\"", "expect no HallMediator", "tap Alert/\"OK\"",
          "await HallMediator"});
}

TEST_F(WholeFightTest, ARoleWithoutTheVipSpeedIsToldOfItAtDoubleSpeed) {
    // Takes the privilege from the role's VIP entry, so that the button stops at double speed and
    // explains what triple speed needs.
    playerRole()->vipObj.get()->Speed = false;
    enter(EnterType::PKFRIEND, 101);
    play({"tap speed_btn", "expect adjustSpeed_2", "expect text \"triple speed\""});
}

}  // namespace
}  // namespace velmor

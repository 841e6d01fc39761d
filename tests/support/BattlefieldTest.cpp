/*
 * Sets up a battlefield on which tests play fights and measure them. The constructor loads art and
 * tables, starts the animations and puts a field on the stage. startFight replaces that field,
 * waits for START_COMBAT and builds a script from the views it announced; play then runs one entry
 * to its end. The waiting goes through runUntil, which moves the clock on frame by frame. play
 * needs a startFight first, since script is null until then.
 */
#include "support/BattlefieldTest.h"

#include <filesystem>

#include "core/Manager.h"
#include "core/animation/AnimationManager.h"
#include "core/resource/FlashError.h"
#include "core/resource/GetResourcePath.h"
#include "platform/loop/Clock.h"
#include "velmor/GameConfig.h"
#include "velmor/library/CombatLibrary.h"
#include "velmor/module/buffSkill/BuffSkill.h"
#include "velmor/module/card/Card.h"
#include "velmor/module/combat/MapObj.h"
#include "velmor/module/skill/Skill.h"

namespace velmor {

BattlefieldTest::BattlefieldTest() {
    std::filesystem::create_directories(device.appFolder());
    // Throws if the link already exists, so its path must be unused whenever a fixture is built.
    std::filesystem::create_directory_symlink(sampleAssetsFolder(), GetResourcePath::shipped("assets"));
    // The music has to be in the library before loadTables, because handing out the tables starts
    // it.
    Manager::uiLibrary().enqueue("assets/sound/interface/hallMusic.mp3");
    Manager::uiLibrary().enqueue("assets/image/buff_icon/buff_icon.atf");
    Manager::uiLibrary().enqueue("assets/image/buff_icon/buff_icon.xml");
    bool isLoaded = false;
    Manager::uiLibrary().loadQueue(owner.owned([&](double progress) { isLoaded = progress == 1; }));
    runUntil([&] { return isLoaded; });
    loadTables();

    Manager::animation().start();
    field = stage->addChild(make<game::CombatManager>(1136, 640));
    owner.listen(*stage, game::START_COMBAT, [this](const game::WaveStart& start) { wave = start; });
    owner.listen(*stage, FLASH_ERROR, [this](const std::string& text) { errorReports.push_back(text); });
}

Ref<model::CardObj> BattlefieldTest::makeFighter(int seat, int definitionId) {
    auto fighter = Notifier::proxy<model::Card>().createCardObj("card" + std::to_string(seat), definitionId);
    fighter->IsSelf = seat <= GameConfig::PLAYER_ZY_ID;
    fighter->HP = fighter->MaxHP = kFullHp;
    // Skips the load, and the frames it takes, when the library already holds this definition's
    // texture.
    if (!Manager::combatLibrary().getTexture(fighter->ConfigObj->ResourceId)) load({fighter->Card_URL});
    return fighter;
}

model::SeatMap BattlefieldTest::makeFighters(std::initializer_list<int> seats) {
    model::SeatMap fighters;
    for (const int seat : seats) fighters[seat] = makeFighter(seat);
    return fighters;
}

void BattlefieldTest::startFight(const model::SeatMap& seats) {
    field->removeFromParent();
    field = stage->addChild(make<game::CombatManager>(1136, 640));
    // Without the reset, the wait below would end at once on the announcement of an earlier fight,
    // and script would hold the views of the removed field.
    wave.reset();
    field->initCombat(make<model::MapObj>(GameConfig::PVPID, GameConfig::PVPID), seats, model::EntryMode::pvp);
    runUntil([this] { return wave.has_value(); });
    script = make<model::CombatScript>(wave.value().cardViewList, wave.value().skllView);
}

void BattlefieldTest::load(const std::vector<std::string>& files) {
    bool isLoaded = false;
    Manager::combatLibrary().addEnqueue("test", GetResourcePath::getFileList(files),
                                        owner.owned([&] { isLoaded = true; }));
    runUntil([&] { return isLoaded; });
}

void BattlefieldTest::loadEffects() {
    // The set drops files that several skills or buffs share, so each is queued once.
    std::set<std::string> files;
    const auto add = [&](const auto&... lists) { (files.insert(lists.begin(), lists.end()), ...); };
    for (const auto& skill : Notifier::proxy<model::Skill>().getSkillList()) {
        add(skill->MyEffect_URL, skill->MiddleEffect_URL, skill->RangeEffect_URL, skill->StruckEffect_URL);
    }
    for (const auto& buff : Notifier::proxy<model::BuffSkill>().getBuffSkillList()) {
        add(buff->MyEffect_URL, buff->MyEndEffect_URL);
    }
    load({files.begin(), files.end()});
}

double BattlefieldTest::runUntil(const std::function<bool()>& condition) {
    constexpr double kPatience = 60'000;
    const double start = loop.now();
    // The condition is tested before the first frame, so one that already holds costs no time and
    // gives 0. frameMilliseconds sets the step: a wait of 60 ms takes 6 frames at 10 and 2 at 30.
    while (!condition()) {
        if (loop.now() - start > kPatience) throw std::runtime_error("the battlefield hangs");
        loop.clock().sleepUntil(loop.clock().monotonic() + frameMilliseconds);
        loop.runFrame();
    }
    return loop.now() - start;
}

void BattlefieldTest::play(const model::CombatObj& entry) {
    script->start(entry);
    runUntil([this] { return !script->isCombating(); });
}

std::vector<Ref<MovieClip>> BattlefieldTest::clipsOn(const DisplayObjectContainer& layer) {
    std::vector<Ref<MovieClip>> clips;
    for (const auto& child : layer.children()) {
        if (auto clip = std::dynamic_pointer_cast<MovieClip>(child)) clips.push_back(clip);
    }
    return clips;
}

// Compares exactly, without a tolerance, so movements have to end on their precise target values.
// Only the first deviation found is reported. The last check wants the face at its fighter's
// origin with the pivot in the middle of its frame.
testing::AssertionResult BattlefieldTest::isAtRest(const game::CombatCard& fighter) {
    const game::Card& face = fighter.card();
    if (fighter.position() != fighter.seatCenter()) return testing::AssertionFailure() << "off its seat";
    if (face.rotation() != 0) return testing::AssertionFailure() << "turned by " << face.rotation();
    if (face.scaleX() != 1 || face.scaleY() != 1) return testing::AssertionFailure() << "scaled by " << face.scaleX();
    if (face.position() != Point{} || Point{face.pivotX(), face.pivotY()} != face.frameCenter()) {
        return testing::AssertionFailure() << "pivot " << face.pivotX() << " at " << face.x();
    }
    return testing::AssertionSuccess();
}

}  // namespace velmor

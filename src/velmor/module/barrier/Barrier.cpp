/*
 * Groups the table's levels into normal and elite stages and tracks which stages are passed and
 * open. Reading the table builds all records; clear counts then arrive by level id, and the first
 * clear of a stage's last open level passes the stage and may unlock an elite one. Normal stages
 * ignore clears and follow the player's level alone. Lists, indexes and stages share the same
 * level records, so they are always rebuilt together.
 */
#include "velmor/module/barrier/Barrier.h"

#include "velmor/module/barrier/Monsters.h"
#include "velmor/module/card/ConfigCardObj.h"
#include "velmor/module/role/RoleObj.h"

namespace velmor::model {
namespace {

constexpr int kEliteTriesADay = 2;

BarrierObj* stageAt(const Rows<BarrierObj>& stages, int index) {
    // The index may lie one past the end, as it does after the last elite stage is passed; that
    // gives null.
    return index >= 0 && index < std::ssize(stages) ? stages[index].get() : nullptr;
}

}  // namespace

void Barrier::reset(std::string_view table, const Definitions& definitions) {
    table_ = table;
    definitions_ = definitions;
    readTable();
}

void Barrier::removeAll() {
    levelWatch_.cancel();
    // Before the first `reset` there is no table text to read again.
    if (table_) readTable();
}

void Barrier::readTable() {
    levels_.clear();
    levelsById_.clear();
    normalStages_.clear();
    eliteStages_.clear();
    stagesByInstance_.clear();
    createObjectListCallBack<LevelObj>(*table_, [this](const Ref<LevelObj>& level) { addLevel(level); });
}

void Barrier::addLevel(const Ref<LevelObj>& level) {
    level->BossCardObj = lookUp(*definitions_.cards, level->BossId);
    levels_.push_back(level);
    levelsById_[level->BaseId] = level;
    if (level->Difficulty == LevelObj::kNormal) joinStage(level, normalStages_);
    if (level->Difficulty == LevelObj::kElite) joinStage(level, eliteStages_);

    // Only bosses of the third group add to the awards; the other two groups are not searched.
    for (const auto& monster : monstersOf(level->MonsterGroup3, definitions_)) {
        if (monster->IsBoss == 0) continue;
        const std::vector<CountItem> drops = dropsOf(*monster, definitions_);
        level->AwardItem.insert(level->AwardItem.end(), drops.begin(), drops.end());
    }
}

void Barrier::joinStage(const Ref<LevelObj>& level, Rows<BarrierObj>& stages) {
    // The reference points into the dictionary: a new `InstanceId` inserts a null entry, and the
    // assignment below fills it in place.
    Ref<BarrierObj>& stage = stagesByInstance_[level->InstanceId];
    if (!stage) {
        stage = make<BarrierObj>();
        // Taken before the push, so the first stage gets 0. Name, difficulty and player level come
        // from the stage's first level in the table; later levels only join the list.
        stage->Index = static_cast<int>(stages.size());
        stage->Name = level->Name;
        stage->Difficulty = level->Difficulty;
        stage->Level = level->Level;
        stages.push_back(stage);
    }
    stage->LevelList.push_back(level);
}

void Barrier::setLevelPassCount(int id, int clears) {
    const Ref<LevelObj> level = getLevelObj(id);
    if (!level) return;
    const bool isInStage = level->Difficulty == LevelObj::kNormal || level->Difficulty == LevelObj::kElite;
    // Only the step from 0 to a positive count matters, so reporting 1 and later 5 counts the
    // level once. The difficulty check comes first because `at` would throw for a level without a
    // stage.
    if (isInStage && level->Count == 0 && clears > 0) countFirstClear(*stagesByInstance_.at(level->InstanceId));
    level->Count = clears;
}

/// An elite stage opens with the elite stage before it, and the first one with the first normal stage.
void Barrier::countFirstClear(BarrierObj& stage) {
    // With three levels, the first two clears stop here and the third passes the stage.
    if (++stage.LevelPassCount < std::ssize(stage.LevelList)) return;
    stage.IsPass = true;

    const int index = stage.Difficulty == LevelObj::kElite ? stage.Index + 1 : stage.Index;
    BarrierObj* elite = stageAt(eliteStages_, index);
    // Either side may finish last. Passing normal stage 2 tries elite stage 2, which needs elite
    // stage 1 passed; passing elite stage 1 tries elite stage 2 as well, and then that condition
    // already holds.
    if (elite && (index == 0 || eliteStages_[index - 1]->IsPass)) elite->IsLock = false;
}

void Barrier::updateEliteData(const Value& played) {
    for (const auto& [id, fights] : played.entries()) {
        const Ref<LevelObj> level = getLevelObj(parseInt(id));
        // Three fights today leave 2 - 3 = -1.
        if (level && level->Difficulty == LevelObj::kElite) level->surplusCount = kEliteTriesADay - fights.asInt();
    }
}

void Barrier::setPlayerRoleObj(const Ref<RoleObj>& player) {
    levelWatch_.cancel();
    levelWatch_ = watch(player->Level, [this](int level) { checkLevel(level); });
    // Sets the locks for the level the player already has; the watch takes care of later changes.
    checkLevel(player->Level);
}

void Barrier::checkLevel(int level) {
    // A stage for level 10 opens at exactly 10, and would lock again if the level dropped to 9.
    for (const auto& stage : normalStages_) stage->IsLock = level < stage->Level;
}

}  // namespace velmor::model

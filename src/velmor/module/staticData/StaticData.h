#pragma once

#include <array>
#include <optional>

#include "velmor/module/VelmorProxy.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/staticData/GuideScript.h"
#include "velmor/module/staticData/NickNameList.h"
#include "velmor/module/staticData/StaticObj.h"

namespace velmor {
struct ConfigTables;
}

namespace velmor::model {

class ConfigEquipExpObj;
class ConfigExpObj;
class ConfigLuckyhammerObj;
class ConfigObj;
class DomainObj;
class EffectObj;
class EquipmentrateObj;
class EveryDayAcListObj;
class RaceObj;
class RankHonourObj;
class TimingAwardObj;
class TopUpObj;

/// The sixteen general tables and the run's flags; all of it outlives a logout. Rows are shared with every reader, so
/// a change to one is seen everywhere at once.
class StaticData : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "Config";

    using TopUpDict = std::map<std::string, Rows<TopUpObj>, std::less<>>;

    StaticData();

    /// A data fault leaves the later tables empty and `isInit` false.
    void reset(const ConfigTables& tables);
    bool isInit() const { return isInit_; }

    const Ref<StaticObj>& staticObj() const { return staticObj_; }

    /// Both raise a data fault for a key that config.dat lacks.
    int getConfigValue(std::string_view key) const;
    void setConfigValue(std::string_view key, int value);
    /// Null for an unknown key.
    Ref<CoefObj> getCoefObj(std::string_view key) const { return lookUp(rows_.coefs, key); }

    const Dict<ConfigObj, std::string>& getConfigDict() const { return rows_.settings; }
    const Dict<CoefObj, std::string>& getCoefDict() const { return rows_.coefs; }
    const Dict<RankHonourObj>& getRankHonourDict() const { return rows_.ranks; }
    const Dict<ConfigEquipObj>& getEquipDict() const { return rows_.equipment; }
    const Dict<EffectObj>& getEffectDict() const { return rows_.effects; }
    const Dict<DomainObj>& getDomainDict() const { return rows_.seats; }
    const Dict<RaceObj>& getRaceDict() const { return rows_.arenaAwards; }
    /// The packages by their `Type`.
    const TopUpDict& getTopupDict() const { return rows_.topUps; }

    /// Both lists of levels begin with the highest.
    const Rows<ConfigEquipExpObj>& getEquipExpList() const { return rows_.equipLevels; }
    const Rows<ConfigExpObj>& getExpList() const { return rows_.levels; }
    const Rows<ConfigLuckyhammerObj>& getLuckyhammerList() const { return rows_.eggPrizes; }
    const Rows<EquipmentrateObj>& getEquipmentrateList() const { return rows_.smiths; }
    const Rows<EveryDayAcListObj>& getEveryDayAcList() const { return rows_.timedEvents; }
    const Rows<TimingAwardObj>& getTimingAwardList() const { return rows_.timedAwards; }

    NickNameList getNickNameList() const;
    /// Nothing when the guide table is empty.
    std::optional<GuideScript> guide() const;

    /// The text id of a rank's name in a camp, or 0 for an unknown rank.
    int getRankName(int rank, int camp) const;
    Ref<DomainObj> getDomainConfig(int seat) const { return lookUp(rows_.seats, seat); }
    /// The honour of the pancratium's three rooms at a level, the weakest first. Nothing below level 1.
    std::optional<std::array<int, 3>> getArenaHonQuaConfig(int level) const;
    int getBattlegroundAwardGold(int level, int kills, int counterattacks) const;
    int getBattlegroundAwardHonour(int kills, int counterattacks) const;

private:
    struct Contents {
        std::string names;
        Dict<ConfigObj, std::string> settings;
        Dict<CoefObj, std::string> coefs;
        Dict<RankHonourObj> ranks;
        Dict<DomainObj> seats;
        Dict<ConfigEquipObj> equipment;
        Rows<ConfigEquipExpObj> equipLevels;
        Rows<ConfigExpObj> levels;
        Rows<EquipmentrateObj> smiths;
        Dict<EffectObj> effects;
        TopUpDict topUps;
        Dict<RaceObj> arenaAwards;
        Rows<GuideObj> guideSteps;
        Rows<EveryDayAcListObj> timedEvents;
        Rows<ConfigLuckyhammerObj> eggPrizes;
        Rows<TimingAwardObj> timedAwards;
    };

    ConfigObj& requireSetting(std::string_view key) const;

    Contents rows_;
    Ref<StaticObj> staticObj_;
    bool isInit_ = false;
};

}  // namespace velmor::model

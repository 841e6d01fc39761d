// The columns of the tables that `StaticData` reads, in file order.

#include "velmor/module/card/StatColumns.h"
#include "velmor/module/staticData/CoefObj.h"
#include "velmor/module/staticData/ConfigEquipExpObj.h"
#include "velmor/module/staticData/ConfigExpObj.h"
#include "velmor/module/staticData/ConfigLuckyhammerObj.h"
#include "velmor/module/staticData/ConfigObj.h"
#include "velmor/module/staticData/DomainObj.h"
#include "velmor/module/staticData/EffectObj.h"
#include "velmor/module/staticData/EquipmentrateObj.h"
#include "velmor/module/staticData/EveryDayAcListObj.h"
#include "velmor/module/staticData/GuideObj.h"
#include "velmor/module/staticData/RaceObj.h"
#include "velmor/module/staticData/RankHonourObj.h"
#include "velmor/module/staticData/TimingAwardObj.h"
#include "velmor/module/staticData/TopUpObj.h"

namespace velmor::model {

// The key is text here, so `StaticData` holds these rows in a dictionary keyed by string. `Value`
// is a whole number, and the award sums widen it to double themselves.
Table<ConfigObj> ConfigObj::table() {
    using Row = ConfigObj;
    return {"ConfigObj", {{"BaseId", &Row::BaseId}, {"Value", &Row::Value}, {"Desc", &Row::Desc}}};
}

// Keyed by text like the settings. The five parameters are bound as plain integers, and nothing
// here tells a parameter left at 0 from one that the table sets to 0.
Table<CoefObj> CoefObj::table() {
    using Row = CoefObj;
    return {"CoefObj",
            {{"BaseId", &Row::BaseId},
             {"Param1", &Row::Param1},
             {"Param2", &Row::Param2},
             {"Param3", &Row::Param3},
             {"Param4", &Row::Param4},
             {"Param5", &Row::Param5},
             {"Desc", &Row::Desc}}};
}

// The columns come in two halves, since the stats belong to the `StatFields` base and have a
// column list of their own.
Table<RankHonourObj> RankHonourObj::table() {
    using Row = RankHonourObj;
    // Only the fields that this class declares itself are listed; a stat added here as well would
    // be bound twice.
    const std::vector<Column<Row>> rank{{"BaseId", &Row::BaseId},
                                        {"RankName1", &Row::RankName1},
                                        {"RankName2", &Row::RankName2},
                                        {"Honour", &Row::Honour},
                                        {"Gold", &Row::Gold},
                                        {"Rankimage1", &Row::Rankimage1},
                                        {"Rankimage2", &Row::Rankimage2},
                                        {"Rankimage1small", &Row::Rankimage1small},
                                        {"Rankimage2small", &Row::Rankimage2small}};
    // The order of the join matters: the nine rank columns come first and the stats follow the
    // images, as they do in the file. `statColumns` is instantiated for this row type so that both
    // halves are lists of the same `Column<Row>`.
    return {"RankHonourObj", joinColumns<Row>({rank, statColumns<Row>()})};
}

// `BaseId` is the seat number that `StaticData::getDomainConfig` looks up, so a seat without a row
// comes back as null.
Table<DomainObj> DomainObj::table() {
    using Row = DomainObj;
    return {"DomainObj", {{"BaseId", &Row::BaseId}, {"Honour", &Row::Honour}, {"KillHonour", &Row::KillHonour}}};
}

// The grades run from gray to orange, each with its experience followed by its total. The rows
// stay a list instead of a dictionary, and `StaticData` reverses it after reading.
Table<ConfigEquipExpObj> ConfigEquipExpObj::table() {
    using Row = ConfigEquipExpObj;
    return {"ConfigEquipExpObj",
            {{"BaseId", &Row::BaseId},
             {"GrayExp", &Row::GrayExp},
             {"GrayTotalExp", &Row::GrayTotalExp},
             {"GreenExp", &Row::GreenExp},
             {"GreenTotalExp", &Row::GreenTotalExp},
             {"BlueExp", &Row::BlueExp},
             {"BlueTotalExp", &Row::BlueTotalExp},
             {"PurpleExp", &Row::PurpleExp},
             {"PurpleTotalExp", &Row::PurpleTotalExp},
             {"OrangeExp", &Row::OrangeExp},
             {"OrangeTotalExp", &Row::OrangeTotalExp}}};
}

// Players and cards share one row per level, so a single lookup of a level serves both. As with
// the equipment levels, `StaticData` reverses the rows after reading, which puts the last one in
// the file first.
Table<ConfigExpObj> ConfigExpObj::table() {
    using Row = ConfigExpObj;
    return {"ConfigExpObj",
            {{"BaseId", &Row::BaseId},
             {"PlayerExp", &Row::PlayerExp},
             {"PlayerTotalExp", &Row::PlayerTotalExp},
             {"CardExp", &Row::CardExp},
             {"CardTotalExp", &Row::CardTotalExp},
             {"Stamina", &Row::Stamina},
             {"BagSize", &Row::BagSize},
             {"LeadershipLimit", &Row::LeadershipLimit},
             {"FriendLimit", &Row::FriendLimit},
             {"AddStamina", &Row::AddStamina},
             {"WarExp", &Row::WarExp},
             {"WarGold", &Row::WarGold}}};
}

// `IsLock` is left out because it is state of the running game and not a column. A freshly read
// row therefore starts with it at 0, and a reload of the table brings it back there.
Table<EquipmentrateObj> EquipmentrateObj::table() {
    using Row = EquipmentrateObj;
    return {"EquipmentrateObj",
            {{"BaseId", &Row::BaseId},
             {"Name", &Row::Name},
             {"Gray", &Row::Gray},
             {"Green", &Row::Green},
             {"Blue", &Row::Blue},
             {"Purple", &Row::Purple},
             {"Orange", &Row::Orange},
             {"Bad", &Row::Bad},
             {"Gold", &Row::Gold},
             {"Money", &Row::Money},
             {"Rate", &Row::Rate}}};
}

// `Name` is bound as a number, being a text id; the words themselves have to be looked up
// elsewhere.
Table<EffectObj> EffectObj::table() {
    using Row = EffectObj;
    return {"EffectObj",
            {{"BaseId", &Row::BaseId},
             {"Name", &Row::Name},
             {"Type", &Row::Type},
             {"Param1", &Row::Param1},
             {"Param2", &Row::Param2},
             {"Param3", &Row::Param3},
             {"Param4", &Row::Param4},
             {"Param5", &Row::Param5},
             {"Param6", &Row::Param6}}};
}

// `BaseId` and `Id` are separate columns. `StaticData` uses neither as a key: it groups the rows
// by the text in `Type` and keeps the file's order within a group.
Table<TopUpObj> TopUpObj::table() {
    using Row = TopUpObj;
    return {"TopUpObj",
            {{"BaseId", &Row::BaseId},
             {"Id", &Row::Id},
             {"Name", &Row::Name},
             {"Description", &Row::Description},
             {"PriceType", &Row::PriceType},
             {"Price", &Row::Price},
             {"Money", &Row::Money},
             {"Img", &Row::Img},
             {"Recommend", &Row::Recommend},
             {"Give", &Row::Give},
             {"Type", &Row::Type}}};
}

// `BaseId` is the place and serves as the key. Base and growth stay separate columns because the
// award depends on the player's level, which is not known when the table is read.
Table<RaceObj> RaceObj::table() {
    using Row = RaceObj;
    return {"RaceObj",
            {{"BaseId", &Row::BaseId},
             {"BaseGold", &Row::BaseGold},
             {"GrowGold", &Row::GrowGold},
             {"BaseHonour", &Row::BaseHonour},
             {"GrowHonour", &Row::GrowHonour}}};
}

// `Type` and `Level` decide where `StaticData::guide` puts a step: "Init" rows go to the
// introduction whatever their level, and "Level" rows are grouped by `Level`. The order of the
// rows is the order of the steps, so moving a row in the file changes the tutorial.
Table<GuideObj> GuideObj::table() {
    using Row = GuideObj;
    return {"GuideObj",
            {{"BaseId", &Row::BaseId},
             {"Type", &Row::Type},
             {"Level", &Row::Level},
             {"Event", &Row::Event},
             {"Rect", &Row::Rect},
             {"Text", &Row::Text},
             {"Step", &Row::Step},
             {"Position", &Row::Position}}};
}

// `isOpen` is not bound, since the game clock sets it, and a fresh row starts closed. `Date` and
// `Data` are stored as raw text; `windowsOn` splits `Date` anew on each call, so a malformed date
// does not show while the table is being read.
Table<EveryDayAcListObj> EveryDayAcListObj::table() {
    using Row = EveryDayAcListObj;
    return {"EveryDayAcListObj",
            {{"BaseId", &Row::BaseId},
             {"Name", &Row::Name},
             {"Icon", &Row::Icon},
             {"Level", &Row::Level},
             {"Type", &Row::Type},
             {"Date", &Row::Date},
             {"Describe", &Row::Describe},
             {"Data", &Row::Data},
             {"Open", &Row::Open}}};
}

// `Postition` has the same spelling in the column name and in the field. `StaticData` leaves the
// rows in file order, so code that needs the board's order has to sort by this field itself.
Table<ConfigLuckyhammerObj> ConfigLuckyhammerObj::table() {
    using Row = ConfigLuckyhammerObj;
    return {"ConfigLuckyhammerObj",
            {{"BaseId", &Row::BaseId},
             {"Gid", &Row::Gid},
             {"Show", &Row::Show},
             {"Postition", &Row::Postition},
             {"Probability", &Row::Probability}}};
}

// These rows are kept as a list in file order, not by `BaseId`, so finding one by its id takes a
// search.
Table<TimingAwardObj> TimingAwardObj::table() {
    using Row = TimingAwardObj;
    return {"TimingAwardObj",
            {{"BaseId", &Row::BaseId},
             {"Begin", &Row::Begin},
             {"End", &Row::End},
             {"Gift", &Row::Gift},
             {"Desc", &Row::Desc}}};
}

}  // namespace velmor::model

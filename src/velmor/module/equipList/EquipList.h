#pragma once

#include "platform/value/Value.h"
#include "velmor/module/VelmorProxy.h"
#include "velmor/module/equipList/EquipObj.h"

namespace velmor::model {

/// The player's equipment. A piece's record is [definition, experience, worn, locked, bag cell].
class EquipList : public VelmorProxy {
public:
    static constexpr std::string_view NAME = "EquipList";

    void reset(Dict<ConfigEquipObj> definitions, EquipObj::Levels levels);
    void removeAll() override;

    /// A piece that joins no collection, such as another player's. Null when its definition is unknown.
    Ref<EquipObj> createEquipObj(const std::string& id, const Value& record) const;
    /// The same for each entry of a map from Id to record: what another player's cards wear.
    Ref<const EquipDict> createEquipDict(const Value& records) const;

    /// Null when its definition is unknown. A piece that is already held takes the record's values.
    Ref<EquipObj> addEquipObj(const std::string& id, const Value& record);
    void removeEquipObj(const std::string& id);
    /// Applies a map from index to value. Throws for an index outside the record.
    void updateEquipObj(const Ref<EquipObj>& piece, const Value& changes);

    /// Null for an Id that is not held.
    Ref<EquipObj> getEquipObj(const std::string& id) const;
    EquipObjList getEquipObjByList(const Value& ids) const;

    /// Every piece, and those that no card wears. All four are live.
    const EquipObjList& getEquipList() const { return pieces_; }
    Ref<const EquipDict> getEquipDict() const { return piecesById_; }
    const EquipObjList& getEquipBackpackList() const { return unworn_; }
    const EquipDict& getEquipBackpackDict() const { return unwornById_; }

    /// What that piece may devour, and the spare pieces of one definition; both in fodder order.
    EquipObjList getEquipUpgradeList(const std::string& id) const;
    EquipObjList getSameEquipList(int definitionId) const;

private:
    void setUnworn(const Ref<EquipObj>& piece, bool isUnworn);
    EquipObjList sparePieces(const std::function<bool(const EquipObj&)>& keeps) const;

    Dict<ConfigEquipObj> definitions_;
    Ref<const EquipObj::Levels> levels_;
    EquipObjList pieces_;
    const Ref<EquipDict> piecesById_ = make<EquipDict>();
    EquipObjList unworn_;
    EquipDict unwornById_;
};

}  // namespace velmor::model

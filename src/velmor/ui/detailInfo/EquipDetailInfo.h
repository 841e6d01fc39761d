#pragma once

#include "component/layout/AnchorBox.h"

namespace velmor::model {
class CombatPropertyObj;
class ConfigEquipObj;
class EquipObj;
}  // namespace velmor::model

namespace velmor::ui {

/// An equipment definition at level 1: its name, the stats that it has, and its description.
class EquipConfigDeatiInfo : public AnchorBox {
public:
    EquipConfigDeatiInfo(const Ref<model::ConfigEquipObj>& definition, double w, double h);

protected:
    /// Without `stats`, the values are the definition's.
    EquipConfigDeatiInfo(const model::ConfigEquipObj& definition, int level, const model::CombatPropertyObj* stats,
                         double w, double h);
};

/// The same lines with an owned piece's level and values.
class EquipDetailInfo : public EquipConfigDeatiInfo {
public:
    EquipDetailInfo(const Ref<model::EquipObj>& piece, double w, double h);
};

}  // namespace velmor::ui

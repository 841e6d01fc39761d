#pragma once

#include "velmor/module/equipList/EquipObj.h"

/// The two orders of equipment. Each returns a sorted copy.
namespace velmor::model::EquipListSort {

/// For fodder: the lowest grade first, then the lowest level.
EquipObjList sort(EquipObjList pieces);
/// For tidying the bag: locked pieces first, then the highest grade, then the highest level.
EquipObjList sort2(EquipObjList pieces);

}  // namespace velmor::model::EquipListSort

/*
 * Sorts pieces by comparing tuples, upwards in `sort` and downwards in `sort2`, so a later field
 * counts only when those before it tie. Full ties keep their order, as both sorts are stable.
 */
#include "velmor/module/equipList/EquipListSort.h"

#include <algorithm>
#include <tuple>

namespace velmor::model::EquipListSort {

EquipObjList sort(EquipObjList pieces) {
    std::ranges::stable_sort(pieces, std::less{}, [](const Ref<EquipObj>& piece) {
        return std::tuple(piece->ConfigObj->Quality, piece->Level.get());
    });
    return pieces;
}

EquipObjList sort2(EquipObjList pieces) {
    std::ranges::stable_sort(pieces, std::greater{}, [](const Ref<EquipObj>& piece) {
        return std::tuple(piece->IsLock.get(), piece->ConfigObj->Quality, piece->Level.get());
    });
    return pieces;
}

}  // namespace velmor::model::EquipListSort

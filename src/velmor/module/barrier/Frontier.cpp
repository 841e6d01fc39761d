/*
 * Finds the furthest stage by scanning the lists in order; elite stage i is paired with normal
 * stage i by position.
 */
#include "velmor/module/barrier/Frontier.h"

namespace velmor::model {

Ref<BarrierObj> normalFrontier(const Rows<BarrierObj>& normal) {
    for (const auto& stage : normal) {
        if (stage->IsLock || !stage->IsPass) return stage;
    }
    return normal.empty() ? nullptr : normal.back();
}

Ref<BarrierObj> eliteFrontier(const Rows<BarrierObj>& normal, const Rows<BarrierObj>& elite) {
    const auto isNormalPassed = [&](std::size_t i) { return i < normal.size() && normal[i]->IsPass; };
    if (elite.empty() || !isNormalPassed(0)) return nullptr;

    for (std::size_t i = 0; i < elite.size(); ++i) {
        // Steps back to the stage before the closed one: if stage 3 is locked, stage 2 is
        // returned. Stage 0 has none before it and stands for itself.
        if (elite[i]->IsLock || !isNormalPassed(i)) return elite[i == 0 ? 0 : i - 1];
        if (!elite[i]->IsPass) return elite[i];
    }
    return elite.back();
}

}  // namespace velmor::model

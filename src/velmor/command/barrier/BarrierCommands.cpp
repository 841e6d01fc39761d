/*
 * Passes clear counts from a reply to the campaign, normal levels before elite, with the level
 * constant itself as the section's key.
 */
#include "velmor/command/barrier/BarrierCommands.h"

#include "velmor/module/barrier/Barrier.h"

namespace velmor {

void UpdateBarrierCommand::execute(const Value& section) {
    auto& campaign = proxy<model::Barrier>();
    for (const int difficulty : {model::LevelObj::kNormal, model::LevelObj::kElite}) {
        for (const auto& [id, clears] : section[difficulty].entries()) {
            campaign.setLevelPassCount(parseInt(id), clears.asInt());
        }
    }
}

}  // namespace velmor

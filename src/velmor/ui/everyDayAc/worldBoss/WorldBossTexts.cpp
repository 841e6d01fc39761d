/*
 * Shortens large damage figures for display.
 */
#include "velmor/ui/everyDayAc/worldBoss/WorldBossTexts.h"

#include "core/Platform.h"
#include "platform/value/Number.h"

namespace velmor::ui::worldBossTexts {

std::string damageText(double harm) {
    constexpr double kTenThousand = 10000;
    // The comparison is strict: 10000 stays in full, while 10001 becomes "1W".
    return harm > kTenThousand ? numberText(roundHalfUp(harm / kTenThousand)) + "W" : numberText(harm);
}

}  // namespace velmor::ui::worldBossTexts

#include "velmor/ui/everyDayAc/worldBoss/WorldBossTexts.h"

#include "core/Platform.h"
#include "core/text/Langage.h"
#include "platform/value/Number.h"

namespace velmor::ui::worldBossTexts {

std::string damageText(double harm) {
    constexpr double kTenThousand = 10000;
    return harm > kTenThousand ? numberText(roundHalfUp(harm / kTenThousand)) + "W" : numberText(harm);
}

std::string captioned(int caption, const std::string& value) {
    return tr(caption) + ": " + value;
}

}  // namespace velmor::ui::worldBossTexts

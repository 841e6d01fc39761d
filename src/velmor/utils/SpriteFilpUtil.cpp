/*
 * Mirrors by a scale of -1; `filp` reads the width on arrival on the stage, not at the call.
 */
#include "velmor/utils/SpriteFilpUtil.h"

namespace velmor::SpriteFilpUtil {

void filp(platform::DisplayObject& object) {
    object.setScaleX(-1);
    object.listen(object, platform::ADDED_TO_STAGE, [&object] { object.setPivotX(object.localBounds().width); });
}

void vali(platform::DisplayObject& object) {
    object.setScaleY(-1);
}

}  // namespace velmor::SpriteFilpUtil

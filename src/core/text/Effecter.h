#pragma once

#include <string_view>

#include "core/Platform.h"
#include "platform/text/ItemTable.h"

namespace platform {
class TextField;
}

namespace velmor {

/// Glows and drop shadows for texts, by effect id.
class Effecter {
public:
    /// Items have `id`, `type` ("glow" or "shadow"), `color`, `blurX`, `blurY`, `strength`, `quality` and `alpha`; a
    /// shadow also has `angle` and `distance`.
    void initFormXML(std::string_view itemTable) { effects_ = ItemTable(itemTable); }

    /// Replaces the target's filter. An unknown id or type changes nothing.
    void useEffect(TextField& target, std::string_view effectId) const;

private:
    ItemTable effects_;
};

}  // namespace velmor

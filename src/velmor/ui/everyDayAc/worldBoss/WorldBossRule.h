#pragma once

#include "velmor/ui/base/PagePopup.h"

namespace velmor::ui {

/// Explains the fight against the world boss.
class WorldBossRule : public PagePopup {
public:
    WorldBossRule();

private:
    void initContent() override;
};

}  // namespace velmor::ui

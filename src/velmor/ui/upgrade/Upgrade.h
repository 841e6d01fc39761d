#pragma once

#include "velmor/ui/base/SimplePopup.h"
#include "velmor/ui/upgrade/UpgradeArgs.h"

namespace velmor::ui {

/// Shows what a new level or rank has changed. It stays, even when the screen changes, until its close button is
/// tapped.
class Upgrade : public SimplePopup {
public:
    Upgrade() : SimplePopup(0, 0, {.isMandatoryRemove = true, .isBorderRemove = false}) {}
    void initData(const UpgradeArgs& args);

protected:
    void initContent() override;

private:
    bool isRank() const { return args_.kind == UpgradeArgs::Kind::rank; }
    void addGlow();

    UpgradeArgs args_;
};

}  // namespace velmor::ui

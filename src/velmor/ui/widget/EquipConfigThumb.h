/*
 * Declares a tile that holds one equipment definition, or null, and redraws when it is replaced.
 * Subclasses may add layers in drawTile and send their own event from touch.
 */
#pragma once

#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {

/// The tile of an equipment definition.
class EquipConfigThumb : public BaseThumb {
public:
    explicit EquipConfigThumb(Ref<model::ConfigEquipObj> definition = nullptr);

    const Ref<model::ConfigEquipObj>& configEquipObj() const { return definition_; }
    void setConfigEquipObj(Ref<model::ConfigEquipObj> definition);

protected:
    void drawTile() override;
    void touch() override;

private:
    Ref<model::ConfigEquipObj> definition_;
    Ref<GImageLoader> frame_;
    Ref<GImageLoader> picture_;
};

}  // namespace velmor::ui

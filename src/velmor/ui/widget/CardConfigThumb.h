/*
 * Declares a tile that holds one card definition, or null, and redraws when it is replaced.
 * Subclasses extend drawTile for further layers and override touch to announce something other
 * than the definition.
 */
#pragma once

#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {

class StyleBadge;

/// The tile of a card definition.
class CardConfigThumb : public BaseThumb {
public:
    explicit CardConfigThumb(Ref<model::ConfigCardObj> definition = nullptr, bool isShowVocation = true,
                             bool isView = true);

    const Ref<model::ConfigCardObj>& configCardObj() const { return definition_; }
    void setConfigCardObj(Ref<model::ConfigCardObj> definition);

protected:
    void drawTile() override;
    void touch() override;

private:
    Ref<model::ConfigCardObj> definition_;
    // Fixed at construction; false keeps the vocation mark empty for whatever definition is set
    // later.
    bool isShowVocation_;
    Ref<GImageLoader> picture_;
    Ref<GImageLoader> frame_;
    Ref<GImageLoader> vocation_;
    Ref<StyleBadge> style_;
};

}  // namespace velmor::ui

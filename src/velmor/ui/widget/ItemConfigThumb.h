/*
 * A base for item tiles: subclasses decide on greying and may extend the drawing, while the
 * definition stays private behind its accessors.
 */
#pragma once

#include "velmor/ui/widget/BaseThumb.h"

namespace velmor::ui {

/// The tile of an item definition.
class ItemConfigThumb : public BaseThumb {
public:
    explicit ItemConfigThumb(Ref<model::ConfigItemObj> definition = nullptr, double w = kSize, double h = kSize);

    const Ref<model::ConfigItemObj>& configItemObj() const { return definition_; }
    void setConfigItemObj(Ref<model::ConfigItemObj> definition);

protected:
    // Asked on each drawTile, so an override whose answer changes must also invalidate the data.
    virtual bool isGreyed() const { return false; }

    void drawTile() override;
    void touch() override;

private:
    Ref<model::ConfigItemObj> definition_;
    Ref<GImageLoader> picture_;
    Ref<GImageLoader> frame_;
};

}  // namespace velmor::ui

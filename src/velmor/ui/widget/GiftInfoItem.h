#pragma once

#include "component/GLabel.h"
#include "core/text/Langage.h"
#include "velmor/ui/widget/ThumbGroupItem.h"

namespace velmor::ui {

/// A row of a gift's contents, 290 by 76: the counted tile, the name in its grade's colour and the description.
class GiftInfoItem : public ThumbGroupItem {
public:
    GiftInfoItem(double w, double h);

private:
    void drawItem(const Ref<model::CountItem>& reward) override;
    void describe(TextId nameId, int grade, int descriptionId);

    Ref<GLabel> name_;
    Ref<GLabel> description_;
};

}  // namespace velmor::ui

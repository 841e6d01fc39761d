#pragma once

#include "component/layout/AnchorBox.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"

namespace velmor {
class GLabel;
}

namespace velmor::model {
class RoleObj;
}

namespace velmor::ui {

/// The base of the modes' info panels: a framed column, which a panel fills line by line in its constructor.
class PvpInfo : public AnchorBox {
protected:
    static constexpr double kHeight = 585;
    static constexpr double kColumnWidth = 260;

    PvpInfo(Ref<model::RoleObj> role, double gap, double height = kHeight, double columnWidth = kColumnWidth);

    const model::RoleObj& role() const { return *role_; }
    VBox& column() const { return *column_; }

    /// A line that begins with that caption.
    Ref<HBox> addLine(int captionId);
    /// Such a line with a value, whose label is named `name`.
    Ref<GLabel> addFigure(int captionId, std::string name, std::string value);
    /// The rank badge and the way to the next rank.
    void addHonourBlock(bool followsHonour);
    /// A gold and an honour amount, one above the other.
    void addAwards(int captionId, int gold, int honour, std::string_view cid);
    /// A caption, the tries on a dark plate and a plus that offers one more. Gives the label of the tries.
    GLabel& addTries(VBox& parent, int captionId, double plateWidth, Callback<> onPlus);
    void addRule();
    void addCurrencies();

private:
    Ref<model::RoleObj> role_;
    double columnWidth_;
    Ref<VBox> column_;
};

}  // namespace velmor::ui

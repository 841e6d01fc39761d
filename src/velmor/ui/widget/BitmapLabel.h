#pragma once

#include <string>

#include "component/layout/VBox.h"

namespace velmor::ui {

/// A text of several lines, one label each. It breaks at "<br/>", and cuts a line that is wider than the box at a
/// character count, sparing Latin words. Without a width it never cuts. `setHorizontalAlign` places the lines.
class BitmapLabel : public VBox {
public:
    BitmapLabel(std::string text, std::string_view cid, double w = 0, double gap = 0, double h = 0);

    const std::string& label() const { return text_; }
    void setLabel(std::string text);

protected:
    void draw() override;

private:
    void addLine(const std::string& line);

    std::string text_;
    std::string cid_;
};

}  // namespace velmor::ui

#pragma once

#include <string>

#include "component/layout/HBox.h"

namespace velmor::ui {

/// A number as a row of pictures, each named by `prefix` and its character. One without a picture is skipped.
class NumberHUi : public HBox {
public:
    explicit NumberHUi(std::string_view prefix, std::string text = {}, double gap = 0, double scale = 1);

    const std::string& value() const { return value_; }
    void setValue(std::string text);

private:
    std::string prefix_;
    std::string value_;
    double glyphScale_;
};

}  // namespace velmor::ui

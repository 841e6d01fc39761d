#pragma once

#include "component/GPopup.h"

namespace velmor::ui {

/// A toast: it rises to the middle of the stage, lets every touch through and goes by itself.
class Alert_O : public GPopup {
public:
    explicit Alert_O(std::string text);

protected:
    void initialize() override;
};

}  // namespace velmor::ui

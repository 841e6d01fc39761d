#pragma once

#include "component/GPopup.h"

namespace velmor::ui {

/// The busy popup. It swallows every touch and darkens nothing.
class NetLoading : public GPopup {
public:
    NetLoading();

protected:
    void initialize() override;
};

}  // namespace velmor::ui

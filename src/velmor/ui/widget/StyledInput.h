#pragma once

#include "core/Platform.h"
#include "platform/controls/TextInput.h"

namespace velmor::ui {

/// An empty input in one of the theme's styles, such as "textInput_A".
inline Ref<TextInput> getTextInput(std::string name, const char* style, double w, double h) {
    auto input = make<TextInput>();
    input->setName(std::move(name));
    input->addStyleName(style);
    input->setSize(w, h);
    return input;
}

}  // namespace velmor::ui

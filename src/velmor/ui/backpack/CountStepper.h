#pragma once

#include <cstdint>
#include <functional>

#include "component/layout/HBox.h"

namespace platform {
class TextInput;
}

namespace velmor::ui {

/// A number field between "-" and "+", with a button for the most. It starts at 1.
class CountStepper : public HBox {
public:
    /// `most` is asked afresh at each step, and `onStep` hears the number that results. Typing alone is no step.
    CountStepper(std::function<int()> most, Callback<int> onStep);

    /// The number as it stands in the field, even beyond the most: 0 for none, and at most the largest `int`.
    int number() const;
    /// Shows the nearest number from 1 up to the most.
    void normalise(std::int64_t wanted);

private:
    Ref<TextInput> createField();
    void stepDown();

    std::function<int()> most_;
    Callback<int> onStep_;
    Ref<TextInput> field_;
};

}  // namespace velmor::ui

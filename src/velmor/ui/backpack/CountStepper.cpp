/*
 * Keeps a number in a text field and changes it by buttons or the enter key. Each of these goes
 * through normalise, which limits the number, writes it back and reports it to onStep.
 */
#include "velmor/ui/backpack/CountStepper.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "component/ButtonTheme.h"
#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "platform/controls/TextInput.h"
#include "velmor/ui/widget/Trimmings.h"

namespace velmor::ui {
namespace {

constexpr int kTextMost = 3077;
constexpr double kStepWidth = 80;

}  // namespace

CountStepper::CountStepper(std::function<int()> most, Callback<int> onStep)
    : HBox(10, VAlign::Middle), most_(std::move(most)), onStep_(std::move(onStep)) {
    addChild(getStepButton(Step::down, "rem_btn", owned(&CountStepper::stepDown), kStepWidth));
    field_ = addChild(createField());
    // Widened before adding, because number() can be the largest int, where 1 more would overflow.
    addChild(getStepButton(Step::up, "add_btn", owned([this] { normalise(std::int64_t{number()} + 1); }), kStepWidth));
    addChild(getButton(tr(kTextMost), "max_btn", owned([this] { normalise(most_()); }), ButtonTheme::buttonB, 100));
}

Ref<TextInput> CountStepper::createField() {
    const auto field = make<TextInput>();
    field->addStyleName("textInput_A");
    field->setSize(90, 56);
    field->setDigitsOnly(true);
    field->setText("1");
    listen(*field, TextInput::ENTER, [this] { normalise(number()); });
    return field;
}

// An empty field leaves the 0 in place, and digits too large for an int give the largest one.
int CountStepper::number() const {
    const std::string digits = field_->text();
    int number = 0;
    const auto read = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return read.ec == std::errc::result_out_of_range ? std::numeric_limits<int>::max() : number;
}

// The upper limit is applied last and wins: with a most of 0 the result is 0, not 1.
void CountStepper::normalise(std::int64_t wanted) {
    const int count = static_cast<int>(std::min<std::int64_t>(std::max<std::int64_t>(wanted, 1), most_()));
    field_->setText(std::to_string(count));
    onStep_(count);
}

// At 1 or below nothing happens and onStep isn't called. From a typed 50 with a most of 20, it
// goes to 20.
void CountStepper::stepDown() {
    if (number() > 1) normalise(number() - 1);
}

}  // namespace velmor::ui

#pragma once

#include <vector>

#include "component/ButtonTheme.h"
#include "component/layout/HBox.h"
#include "velmor/ui/base/LevelPopup.h"

namespace velmor::ui {

struct AlertButton {
    std::string id;  ///< The label, already looked up.
    std::string name;
    std::string_view style = ButtonTheme::buttonB;
    Callback<> back{};
    bool noClose = false;
};

struct AlertOptions {
    bool isShowClose = true;
    bool isMandatoryRemove = false;  ///< Stays when the screen changes.
    bool isTrueLabel = false;        ///< Word-wrapped, in the device font.
};

/// A message with a row of buttons on its lower edge. A button runs its function and then closes the alert.
class Alert : public LevelPopup {
public:
    using Buttons = std::vector<AlertButton>;

    Alert(std::string text, Buttons buttons, double w, double h, const AlertOptions& options = {});

protected:
    void initialize() override;
    void initContent() override;

    void setButtons(Buttons buttons) { buttons_ = std::move(buttons); }
    Ref<HBox> createButtonRow(const Buttons& buttons);
    /// Null until the content is built.
    const Ref<HBox>& buttonRow() const { return buttonRow_; }

private:
    Ref<Control> createMessage() const;

    std::string text_;
    Buttons buttons_;
    bool isTrueLabel_;
    Ref<HBox> buttonRow_;
};

}  // namespace velmor::ui

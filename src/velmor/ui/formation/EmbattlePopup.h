#pragma once

#include "component/GButton.h"
#include "component/GPopup.h"
#include "component/layout/HBox.h"
#include "platform/value/Value.h"

namespace velmor::ui {

/// What the two formation popups share: a parade ground that slides up from below the stage, then shows a row of
/// panels and lets its title drop in.
class EmbattlePopup : public GPopup {
public:
    /// With a map from position to card Id.
    static constexpr EventType<Value> SET_FORMATION_POSITION{"setFormationPosition"};

    /// Gives a panel the button that overhangs its corner and closes the popup around it.
    static void addCloseButton(AnchorBox& panel);

protected:
    static constexpr std::string_view kBackground = "embattle_background";
    static constexpr double kPanelHeight = 475;

    EmbattlePopup(double width, double panelGap);

    /// Runs when the slide has ended.
    virtual void addPanels(HBox& row) = 0;

    void onAddedToStage() override;

private:
    void onSlidIn();

    double panelGap_;
};

}  // namespace velmor::ui

#pragma once

#include "component/GPopup.h"

namespace velmor::ui {

/// The guide's banner across the bottom of the stage, which a touch outside closes.
class Help : public GPopup {
public:
    Help();

    /// The text may hold markup.
    void initData(std::string text);

protected:
    void onAddedToStage() override;

private:
    void onStageTouch(const Touch& touch);
};

}  // namespace velmor::ui

#pragma once

#include "velmor/command/VelmorCommand.h"

namespace velmor {

/// The first step of the login road: it loads the base art, the fonts and the texts, builds the theme, reports the last
/// run's error and asks the server for its login settings.
class InitLoginCommand : public VelmorCommand {
public:
    void execute(const Callback<>& onDone);

private:
    void onFilesLoaded();
    void askLoginSettings();

    Callback<> onDone_;
};

}  // namespace velmor

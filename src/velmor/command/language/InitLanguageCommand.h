#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/LanguageEvent.h"

namespace velmor {

/// Gives the text service new texts and, with a style sheet, new font styles. A faulty table changes neither.
class InitLanguageCommand : public VelmorCommand {
public:
    void execute(const LanguageFiles& files);
};

}  // namespace velmor

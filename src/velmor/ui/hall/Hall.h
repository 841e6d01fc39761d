#pragma once

#include "component/GScreen.h"
#include "velmor/ui/hall/HallArgs.h"

namespace velmor::model {
class ChatObj;
}  // namespace velmor::model

namespace velmor::ui {

class ChatBar;

/// The town from which the player reaches every feature. It only shows its records and bubbles `HallEvent`s.
class Hall : public GScreen {
public:
    void initData(const HallArgs& args);
    /// Passes the line to the ticker if it is of the channel that the player read last.
    void showChatContent(const model::ChatObj& line);

private:
    Ref<ChatBar> chatBar_;
};

}  // namespace velmor::ui

/*
 * Links the channels into a stack whose top is the current one, so they must be destroyed in
 * reverse order of construction.
 */
#include "platform/channel/Channel.h"

#include <stdexcept>
#include <utility>

namespace platform {
namespace {

Channel* currentChannel = nullptr;

}  // namespace

Channel& Channel::current() {
    if (!currentChannel) throw std::logic_error("no Channel has been constructed");
    return *currentChannel;
}

Channel::Channel() : previous_(std::exchange(currentChannel, this)) {}

Channel::~Channel() {
    currentChannel = previous_;
}

}  // namespace platform

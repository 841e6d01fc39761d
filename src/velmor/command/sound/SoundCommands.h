/*
 * Declares the commands that start and stop sounds and set their volume. Starting takes a request
 * that carries the sound itself, stopping just a name.
 */
#pragma once

#include "velmor/command/VelmorCommand.h"
#include "velmor/events/SoundCommandEvent.h"

namespace velmor {

class PlaySfxCommand : public VelmorCommand {
public:
    void execute(const SfxRequest& request);
};

class PlayMusicCommand : public VelmorCommand {
public:
    void execute(const MusicRequest& request);
};

class StopSfxCommand : public VelmorCommand {
public:
    void execute(const std::string& name);
};

class StopMusicCommand : public VelmorCommand {
public:
    void execute(const std::string& name);
};

// Serves both managers; the type inside the volume record picks one.
class SoundVolCommand : public VelmorCommand {
public:
    void execute(const SoundVolume& volume);
};

}  // namespace velmor

#pragma once

#include <string>
#include <vector>

#include "platform/event/Owner.h"
#include "platform/loop/Diagnostics.h"

/// Collects what is reported missing, as "kind: name", from now on.
class MissingLog : public platform::Owner {
public:
    MissingLog();

    std::vector<std::string> entries;
};

/// The bytes of a white picture, and of a silent sound.
std::string pictureFile(int width, int height);
std::string soundFile(int milliseconds);
/// A PNG of that size that passes every check of its structure and checksums, but whose pixel data is no deflate
/// stream.
std::string undecodablePictureFile(int width, int height);
/// An atlas descriptor whose regions are each one pixel.
std::string atlasFile(const std::vector<std::string>& regions);

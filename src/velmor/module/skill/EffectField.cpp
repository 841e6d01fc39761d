/*
 * Splits one effect column at its bars and hands out the parts as typed values. "fire|12|1.5|3"
 * gives the name fire, 12 fps, scale 1.5, loop frame 3, and an .atf and an .xml path.
 */
#include "velmor/module/skill/EffectField.h"

#include "platform/value/Number.h"
#include "platform/value/Text.h"
#include "velmor/Config.h"

namespace velmor::model {
namespace {

// The order is that of the parts in the column, and `kPartCount` must stay last.
enum Part { kName, kFps, kScale, kLoopFrame, kPartCount };

}  // namespace

EffectField::EffectField(const std::string& column) : parts_(split(column, "|")) {
    // Pads a short column with empty parts, so that indexing stays in range.
    parts_.resize(kPartCount);
}

void EffectField::spread(std::string& name, int& fps, double& scale, std::vector<std::string>& files) const {
    name = parts_[kName];
    // "0" stands for no effect: the name is still set, but the other outputs keep what the caller
    // had in them.
    if (name == "0") return;
    fps = parseInt(parts_[kFps]);
    scale = parseNumber(parts_[kScale]);
    const std::string path = std::string(Config::SKILL_PATH) + "/" + name;
    files = {path + ".atf", path + ".xml"};
}

int EffectField::loopFrame() const {
    return parseInt(parts_[kLoopFrame]);
}

}  // namespace velmor::model

#pragma once

#include <string>
#include <vector>

namespace velmor::model {

/// An effect column of skill.dat or buffskill.dat: "0", or "atlas|frame rate|scale" and perhaps "|loop frame".
class EffectField {
public:
    explicit EffectField(const std::string& column);

    /// Hands the parts out to a record's fields. For no effect they keep their values.
    void spread(std::string& name, int& fps, double& scale, std::vector<std::string>& files) const;
    int loopFrame() const;

private:
    std::vector<std::string> parts_;
};

}  // namespace velmor::model

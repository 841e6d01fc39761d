#pragma once

#include <string>
#include <vector>

namespace velmor::model {

/// What random role names are drawn from.
struct NickNameList {
    std::vector<std::string> surname;
    std::vector<std::string> manName;
    std::vector<std::string> womanName;
};

}  // namespace velmor::model

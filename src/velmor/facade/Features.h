#pragma once

namespace platform {
class Facade;
}

namespace velmor {

/// Has every feature register its models and commands and add its rows to the hubs. Each has a file in features/.
void addFeatures(platform::Facade& facade);

}  // namespace velmor

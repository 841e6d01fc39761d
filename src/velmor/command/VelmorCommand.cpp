/*
 * Looks the services up by type on each call, so commands keep no reference.
 */
#include "velmor/command/VelmorCommand.h"

#include "core/Manager.h"

namespace velmor {

IService& VelmorCommand::service_AMF() {
    return Manager::require(ManagerType::amf);
}

IService& VelmorCommand::service_SOCKET() {
    return Manager::require(ManagerType::socket);
}

}  // namespace velmor

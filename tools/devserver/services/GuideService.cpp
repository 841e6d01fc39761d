// The tutorial's progress. Control line:
//
//     skipTutorial   roles made from now on have finished the introduction

#include "devserver/Services.h"
#include "devserver/role/Refusals.h"
#include "devserver/role/Role.h"

namespace devserver {
namespace {

Value recordStep(Call& call) {
    const int step = call.arg(0).asInt();
    require(step > 0, kTextNotAllowed);
    Role(call).set("GuideNum", step);
    return Value::map();
}

void skipTutorialIfTold(Role& role) {
    Call& call = role.call();
    if (call.world("skipTutorial").isTrue()) {
        role.set("GuideNum", static_cast<int>(call.tables()["guide"].rows().size()));
    }
}

}  // namespace

void addGuideService(Services& services) {
    services.method(Protocol_AMF::setGuide, recordStep);
    services.newRole(skipTutorialIfTold);
    services.control("skipTutorial", [](Call& call) { call.world("skipTutorial") = true; });
}

}  // namespace devserver

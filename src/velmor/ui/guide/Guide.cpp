#include "velmor/ui/guide/Guide.h"

#include "platform/display/Stage.h"
#include "velmor/Config.h"
#include "velmor/module/role/RoleObj.h"
#include "velmor/module/staticData/StaticObj.h"

namespace velmor::ui {

Guide::Guide() : AnchorBox(Config::SWF_W, Config::SWF_H) {}

void Guide::onAddedToStage() {
    AnchorBox::onAddedToStage();
    runner_.emplace(*this, *stage(), args_.activeScreen);
    // Heard before the runner hears it, so that a step which waits for the fight does show there.
    listen(*stage(), lifecycleOf(MediatorEvent::CombatMediator), [this] { runner_->removeAll(); });
    listen(*stage(), lifecycleOf(MediatorEvent::UpgradeMediator), &Guide::onUpgradePopup);
    watch(args_.roleObj->Level, [this](int level) { onLevel(level); });
}

void Guide::startIntroduction() {
    const int resumeAt = args_.roleObj->GuideNum;
    if (!args_.guide.isIntroductionDone(resumeAt)) runner_->start(args_.guide.init, resumeAt);
}

void Guide::setShown(bool isShown) {
    isShown_ = isShown;
    showUnlessAside();
}

void Guide::setAlertOpen(bool isOpen) {
    isAlertOpen_ = isOpen;
    showUnlessAside();
}

void Guide::onRemovedFromStage() {
    runner_->stop();
    AnchorBox::onRemovedFromStage();
}

/// The level-up popup, if there is one, has opened just before. The list plays again when the next level-up or
/// rank-up popup closes, which is that one when it opened.
void Guide::onLevel(int level) {
    const auto found = args_.guide.level.find(level);
    if (found == args_.guide.level.end()) return;
    replayed_ = found->second;
    runner_->start(found->second);
}

void Guide::onUpgradePopup(Lifecycle change) {
    if (change == Lifecycle::create) {
        // While a list runs, the popup is announced but does not open.
        if (model::StaticObj::ISING) return;
        runner_->setBlocking(false);
    } else {
        runner_->setBlocking(true);
        if (!replayed_.empty()) runner_->start(std::exchange(replayed_, {}));
    }
}

}  // namespace velmor::ui

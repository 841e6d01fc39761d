#include "velmor/ui/loading/MainLoading.h"

#include <fmt/format.h>

#include "component/ComponentFactory.h"
#include "component/layout/HBox.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "core/utils/SystemUtil.h"
#include "platform/text/Utf8.h"
#include "velmor/Config.h"
#include "velmor/events/NotificationEvent.h"

namespace velmor::ui {
namespace {

constexpr int kTextWaiting = 3665;
constexpr double kDotInterval = 500;
constexpr std::size_t kLongestWaitingText = 9;
constexpr double kBarWidth = 435;
constexpr double kBarHeight = 34;

/// Puts a line of text on a plate.
Ref<GLabel> addPlate(AnchorBox& box) {
    const double width = box.addChild(getImage("updateTips_bg"))->width();
    const auto label = box.addChild(getTrueTypeLabel({}, {}, width, 30), kCentered);
    label->setTextFormat({.font = "_sans", .size = 20, .color = 0xFFFFFF, .align = TextAlign::Center});
    return label;
}

std::string progressText(const UpdateProgress& progress) {
    if (!(progress.bytesLoaded > 0 && progress.bytesTotal > 0)) return {};
    const int percent = toInt(static_cast<double>(progress.filesDone) / progress.filesTotal * 100);
    return fmt::format("更新文件:{}% ({}/{})", percent, SystemUtil::getFileSize(progress.bytesLoaded),
                       SystemUtil::getFileSize(progress.bytesTotal));
}

}  // namespace

/// The bar of files done, between two ornaments.
class MainLoadingItem : public AnchorBox {
public:
    explicit MainLoadingItem(double width) : AnchorBox(width, kBarHeight), bar_(addChild(getProgressBar({}, width))) {
        bar_->setSkins(getScale9Image("progressBar_background", {11, 15, 3, 2}, width, kBarHeight),
                       getScale9Image("progressBar_middle_5", {12, 4, 3, 25}, 10, kBarHeight));
        addChild(getScale9Image("progressBar_front", {11, 13, 4, 6}, width, kBarHeight));
        addChild(getImage("progressSign"), {.left = -20, .verticalCenter = 0});
        addChild(getImage("progressSign"), {.right = -20, .verticalCenter = 0})->setScaleX(-1);
    }

    void setTotalValue(int total) { bar_->setRange(0, total); }
    void setCurrValue(int value) { bar_->setValue(value); }

private:
    Ref<ProgressBar> bar_;
};

MainLoading::MainLoading() : AnchorBox(Config::SWF_W, Config::SWF_H) {
    addBackground();
    addProgress();
    addWaitingPlate();
    every(kDotInterval, &MainLoading::addDot);
}

void MainLoading::addBackground() {
    const auto background = getImage("login_background");
    if (background->height() > 0) background->setScale(Config::SWF_H / background->height());
    addChild(background, kCentered);
}

void MainLoading::addProgress() {
    const auto column = addChild(make<VBox>(0, HAlign::Center), {.horizontalCenter = 0, .bottom = 25});
    progressText_ = addPlate(*column->addChild(make<AnchorBox>()));
    fileCount_ = column->addChild(make<MainLoadingItem>(kBarWidth));
    column->setVisible(false);
    progress_ = column;
}

void MainLoading::addWaitingPlate() {
    const auto plate = addChild(make<AnchorBox>(), {.horizontalCenter = 0, .bottom = 30});
    waitingText_ = addPlate(*plate);
    waitingText_->setText(tr(kTextWaiting) + ".");
    waitingPlate_ = plate;
}

void MainLoading::addDot() {
    const std::string longer = waitingText_->text() + ".";
    waitingText_->setText(utf16Length(longer) > kLongestWaitingText ? tr(kTextWaiting) + "." : longer);
}

void MainLoading::update(const UpdateProgress& progress) {
    fileCount_->setTotalValue(progress.filesTotal);
    fileCount_->setCurrValue(progress.filesDone);
    progressText_->setText(progressText(progress));

    const bool isDownloading = !std::isnan(progress.bytesLoaded);
    progress_->setVisible(isDownloading);
    waitingPlate_->setVisible(!isDownloading);
}

}  // namespace velmor::ui

/*
 * Draws the campaign's flags and dotted path up to the frontier, the furthest stage shown, and
 * turns a tap on an open flag into a bubbling event. The position in flags_ equals the stage index
 * and the frontier is the last entry; selection and redrawing both rest on that. When the
 * frontier's lock opens, only its flag is rebuilt. The saved choice is static and survives the
 * screen, so build has to come before selectFlag, which checks that choice against the frontier.
 */
#include "velmor/ui/barrier/BarrierLine.h"

#include <array>
#include <cmath>

#include "component/ComponentFactory.h"
#include "core/text/Langage.h"
#include "core/utils/AnimationUtil.h"
#include "velmor/events/AlertEvent.h"
#include "velmor/module/barrier/BarrierObj.h"

namespace velmor::ui {
namespace {

constexpr int kTextNeedsLevel = 3099;

constexpr int kDotSpacing = 20;
constexpr double kFlagFootInset = 10;
constexpr double kRingSeconds = 0.6;
constexpr double kRingScale = 1.2;

// Indexed by stage, one point for each flag. The array's length follows kLastFlag, so a change to
// one needs the other.
constexpr std::array<Point, BarrierLine::kLastFlag + 1> kPositions{{
    {87, 405},  {198, 333}, {69, 234},   {195, 195},  {321, 291}, {396, 233},  {485, 138},  {627, 158},  {758, 227},
    {887, 192}, {930, 270}, {760, 342},  {630, 305},  {537, 257}, {396, 527},  {306, 597},  {536, 536},  {641, 434},
    {857, 575}, {957, 521}, {1130, 567}, {1205, 495}, {986, 392}, {1061, 326}, {1305, 219}, {1418, 150}, {537, 257},
}};

void addRing(Sprite& post) {
    const auto ring = post.addChild(getImage("barrier_round"));
    ring->centerPivot();
    ring->setY(-2);
    AnimationUtil().zoomInOut(*ring, kRingSeconds, kRingScale);
}

void addName(Sprite& post, int index) {
    const auto name = post.addChild(getImage("barrier_name_" + std::to_string(index)));
    name->setPosition(-name->width() / 2, 10);
    name->setTouchable(false);
}

void addNewMarker(Sprite& post) {
    const auto marker = post.addChild(getImage("barrier_new"));
    marker->setPosition(5, -marker->height());
    // The marker overlaps the flag, so it must let touches through to it.
    marker->setTouchable(false);
}

}  // namespace

Point BarrierLine::positionOf(int index) {
    // The checked access throws for an index outside the table, including kNoFlag, rather than
    // reading past it.
    return kPositions.at(index);
}

BarrierLine::BarrierLine() {
    path_ = addChild(make<GQuadBatch>());
    path_->setTouchable(false);
    posts_ = addChild(make<Sprite>());
}

void BarrierLine::build(const Ref<model::BarrierObj>& frontier) {
    frontier_ = frontier;
    frontierWatch_.cancel();
    frontierWatch_ = watch(frontier->IsLock, [this](bool isLocked) {
        if (!isLocked) redrawFrontier();
    });

    path_->reset();
    // Each stretch joins two neighbouring flags: a frontier of index 3 gives three stretches and
    // four flags, one of index 0 a lone flag without dots.
    for (int index = 0; index < frontier->Index; ++index) addDots(positionOf(index), positionOf(index + 1));

    while (!flags_.empty()) removeLastFlag();
    group_ = {};
    for (int index = 0; index <= frontier->Index; ++index) addFlag(index);
}

void BarrierLine::selectFlag(int fallback) {
    for (const int index : {SAVE_BARRIER_ID, fallback}) {
        // A saved flag 12 with a frontier of 8 is passed over, as happens when the other tab has
        // got less far; the fallback is tapped instead.
        if (index != kNoFlag && index <= frontier_->Index) return flags_[index]->trigger();
    }
}

void BarrierLine::clearSelection() {
    SAVE_BARRIER_ID = kNoFlag;
    group_.reset();
}

void BarrierLine::addDots(Point from, Point to) {
    const auto dot = getImage("barrier_point");
    dot->centerPivot();
    const double length = std::hypot(to.x - from.x, to.y - from.y);
    // From stage 2 at (69, 234) to stage 3 at (195, 195) the length is about 131.9, which gives 6
    // dots, at 0 to 100 pixels from the start. Stretches under 20 pixels get none, so a length of
    // 0 is never divided by.
    for (int i = 0; i < toInt(length) / kDotSpacing; ++i) {
        const double share = i * kDotSpacing / length;
        dot->setPosition(from.x + (to.x - from.x) * share, from.y + (to.y - from.y) * share);
        path_->addImage(*dot);
    }
}

void BarrierLine::addFlag(int index) {
    const bool isFrontier = index == frontier_->Index;
    const bool isLocked = isFrontier && frontier_->IsLock;
    // Only an open, uncleared frontier gets the ring, the other flag picture and the new marker.
    const bool isCurrent = isFrontier && !isLocked && !frontier_->IsPass;

    const auto post = posts_->addChild(make<Sprite>());
    post->setPosition(positionOf(index));
    if (isCurrent) addRing(*post);

    const std::string prefix = isCurrent ? "barrier_flag_2_" : "barrier_flag_1_";
    const auto flag = post->addChild(getIconButton("flag_" + std::to_string(index),
                                                   {prefix + "1", prefix + "2", prefix + "2", "barrier_flag_3"},
                                                   owned([this, index] { onFlag(index); })));
    // Centres the flag on the post and keeps its foot 10 pixels below the post's origin, whatever
    // the picture's height.
    flag->setPosition(-flag->width() / 2, kFlagFootInset - flag->height());
    flag->setDisabled(isLocked);
    flags_.push_back(flag);
    if (!isLocked) group_.addButton(flag);

    addName(*post, index);
    if (isCurrent) addNewMarker(*post);
}

void BarrierLine::removeLastFlag() {
    // The flag's parent is its post, so the name, ring and marker go with it.
    flags_.back()->parent()->removeFromParent(true);
    flags_.pop_back();
}

void BarrierLine::redrawFrontier() {
    // The lock decides the picture, the ring, the marker and the group membership, so the flag is
    // made anew rather than just enabled.
    removeLastFlag();
    addFlag(frontier_->Index);
}

void BarrierLine::onFlag(int index) {
    if (flags_[index]->isDisabled()) {
        // Only the frontier's flag can be locked, which is why its Level is the one to name.
        return raiseTip(*this, tr(kTextNeedsLevel, frontier_->Level));
    }
    group_.clickButton(*flags_[index]);
    // The frontier is saved as no flag, so that a later build follows the fallback as the frontier
    // moves on, instead of sticking to an old index.
    SAVE_BARRIER_ID = index == frontier_->Index ? kNoFlag : index;
    bubble(FLAG_CHOSEN, index);
}

}  // namespace velmor::ui

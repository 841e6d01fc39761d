#pragma once

#include "component/GButton.h"
#include "platform/display/Image.h"

namespace velmor::model {
struct CountItem;
class SkillObj;
}  // namespace velmor::model

/// What the views of a fight have in common.
namespace velmor::ui {

class Thumb;

/// The tile of a card or item definition, without its count. Null for anything else.
Ref<Thumb> getSpoilTile(const model::CountItem& spoil);
Ref<Image> getSkillName(const model::SkillObj& skill, double scale);
/// Named "ok_btn".
Ref<GButton> getOkButton(ButtonHandler onTrigger);

/// Bubbles the request for a sound of the combat library.
void playCombatSfx(DisplayObject& view, const std::string& name, bool isLoop = false);
/// For the end of a tween: takes the object away for good.
Callback<> removalOf(DisplayObject& object);

}  // namespace velmor::ui

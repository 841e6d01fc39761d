/*
 * Lists a piece of equipment's name, level and stats in a column, with its description pinned to
 * the bottom edge. Both public constructors end in the protected one. They differ only in the
 * level and in whether current stats are passed along.
 */
#include "velmor/ui/detailInfo/EquipDetailInfo.h"

#include <span>

#include "component/ComponentFactory.h"
#include "component/layout/VBox.h"
#include "core/text/Langage.h"
#include "velmor/module/equipList/EquipObj.h"
#include "velmor/ui/detailInfo/DetailText.h"
#include "velmor/ui/widget/Captions.h"
#include "velmor/ui/widget/StatLines.h"

namespace velmor::ui {

EquipConfigDeatiInfo::EquipConfigDeatiInfo(const Ref<model::ConfigEquipObj>& definition, double w, double h)
    : EquipConfigDeatiInfo(*definition, 1, nullptr, w, h) {}

EquipConfigDeatiInfo::EquipConfigDeatiInfo(const model::ConfigEquipObj& definition, int level,
                                           const model::CombatPropertyObj* stats, double w, double h)
    : AnchorBox(w, h) {
    const auto column = addChild(make<VBox>(5));
    column->addChild(getGradedName(definition.Name, definition.Quality, w));
    column->addChild(getLabel(captioned(kTextLevelCaption, level), "g_font1017_l"));
    // Drops the first entry by position, so the order of kStatLines matters here.
    const auto allButHp = std::span(kStatLines).subspan(1);
    for (const StatLine& stat : allButHp) {
        // The definition decides which stats appear, even for an owned piece: a base of 12 with a
        // current value of 20 gives a line with 20, while a base of 0 gives no line.
        if (definition.*stat.base <= 0) continue;
        const int value = stats ? (stats->*stat.current).get() : definition.*stat.base;
        column->addChild(getLabel(captioned(stat.captionId, value), "g_font1061_l"));
    }
    addChild(getParagraph(tr(definition.Desc), w), {.left = 0, .bottom = 0});
}

EquipDetailInfo::EquipDetailInfo(const Ref<model::EquipObj>& piece, double w, double h)
    : EquipConfigDeatiInfo(*piece->ConfigObj, piece->Level, &piece->CombatObj, w, h) {}

}  // namespace velmor::ui

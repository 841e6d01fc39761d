#pragma once

#include <array>

#include "velmor/module/card/CombatPropertyObj.h"
#include "velmor/module/card/StatColumns.h"

namespace velmor::ui {

/// A stat's caption, with where a stat block and a definition keep its value.
struct StatLine {
    int captionId;
    Observable<int> model::CombatPropertyObj::*current;
    int model::StatColumns::*base;
};

/// The ten stats in the order in which they are listed, HP first.
inline constexpr auto kStatLines = [] {
    using Block = model::CombatPropertyObj;
    using Columns = model::StatColumns;
    return std::array<StatLine, 10>{{
        {3241, &Block::HP, &Columns::MaxHP},
        {3242, &Block::PhysicalAttack, &Columns::PhysicalAttack},
        {3243, &Block::PhysicalDefense, &Columns::PhysicalDefense},
        {3244, &Block::Fatal, &Columns::Fatal},
        {3245, &Block::Present, &Columns::Present},
        {3246, &Block::Cure, &Columns::Cure},
        {3247, &Block::SpellAttack, &Columns::SpellAttack},
        {3248, &Block::SpellDefense, &Columns::SpellDefense},
        {3249, &Block::Ductility, &Columns::Ductility},
        {3250, &Block::Dodge, &Columns::Dodge},
    }};
}();

}  // namespace velmor::ui

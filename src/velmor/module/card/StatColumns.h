#pragma once

#include <vector>

#include "velmor/module/ConfigTable.h"

namespace velmor::model {

/// The ten stats as plain numbers.
struct Stats {
    int hp = 0;
    int spellAttack = 0;
    int physicalAttack = 0;
    int physicalDefense = 0;
    int fatal = 0;
    int ductility = 0;
    int spellDefense = 0;
    int present = 0;
    int dodge = 0;
    int cure = 0;
};

/// The ten stats as the tables name them: those of a rank, or those of a card or a piece of equipment at level 1.
struct StatFields {
    int MaxHP = 0;
    int PhysicalAttack = 0;
    int SpellAttack = 0;
    int PhysicalDefense = 0;
    int SpellDefense = 0;
    int Present = 0;
    int Dodge = 0;
    int Fatal = 0;
    int Ductility = 0;
    int Cure = 0;
};

/// The columns that card and equipment definitions share: ten stats at level 1, and the growth of each per level.
struct StatColumns : StatFields {
    int GrowMaxHP = 0;
    int GrowPhysicalAttack = 0;
    int GrowSpellAttack = 0;
    int GrowPhysicalDefense = 0;
    int GrowSpellDefense = 0;
    int GrowPresent = 0;
    int GrowDodge = 0;
    int GrowFatal = 0;
    int GrowDuctility = 0;
    int GrowCure = 0;

    /// `growthUnit` points of growth make one point of a stat.
    Stats statsAt(int level, double growthUnit) const;
};

/// The ten stat columns, in the order in which every table that has them writes them.
template <class Row>
std::vector<Column<Row>> statColumns() {
    return {{"MaxHP", &Row::MaxHP},
            {"PhysicalAttack", &Row::PhysicalAttack},
            {"SpellAttack", &Row::SpellAttack},
            {"PhysicalDefense", &Row::PhysicalDefense},
            {"SpellDefense", &Row::SpellDefense},
            {"Present", &Row::Present},
            {"Dodge", &Row::Dodge},
            {"Fatal", &Row::Fatal},
            {"Ductility", &Row::Ductility},
            {"Cure", &Row::Cure}};
}

/// The growth of each stat, in the same order; the tables write it right after the stats.
template <class Row>
std::vector<Column<Row>> growthColumns() {
    return {{"GrowMaxHP", &Row::GrowMaxHP},
            {"GrowPhysicalAttack", &Row::GrowPhysicalAttack},
            {"GrowSpellAttack", &Row::GrowSpellAttack},
            {"GrowPhysicalDefense", &Row::GrowPhysicalDefense},
            {"GrowSpellDefense", &Row::GrowSpellDefense},
            {"GrowPresent", &Row::GrowPresent},
            {"GrowDodge", &Row::GrowDodge},
            {"GrowFatal", &Row::GrowFatal},
            {"GrowDuctility", &Row::GrowDuctility},
            {"GrowCure", &Row::GrowCure}};
}

}  // namespace velmor::model

#pragma once

#include "component/layout/VBox.h"
#include "core/text/Langage.h"

namespace velmor::model {
class CardObj;
class ConfigCardObj;
}  // namespace velmor::model

namespace velmor::ui {

/// A card definition: its face, four stats, its skills and where it is found.
class CardConfigDeatilnfo : public GSpriteUI {
public:
    CardConfigDeatilnfo(const Ref<model::ConfigCardObj>& definition, double w, double h);

protected:
    /// What an owned card shows differently.
    struct Figures {
        int level = 1;
        int hp = 0;
        bool isSpell = false;
        double lineGap = 8;
    };

    CardConfigDeatilnfo(const Ref<model::ConfigCardObj>& definition, const Figures& figures, double w, double h);

    void addSkillRow(int captionId, TextId nameId, TextId descriptionId);

private:
    void addHead(const Ref<model::ConfigCardObj>& definition, const Figures& figures);

    Ref<VBox> column_;
    int skillCount_ = 0;
};

/// An owned card, also with the skills that it has learnt and, on either side of the panel, what it wears.
class CardDeatiInfo : public CardConfigDeatilnfo {
public:
    CardDeatiInfo(const Ref<model::CardObj>& card, double w, double h);

private:
    static Figures figuresOf(const model::CardObj& card);
    void addSlots(const Ref<model::CardObj>& card);
};

}  // namespace velmor::ui

#pragma once

#include <variant>

#include "velmor/ui/base/SimplePopup.h"

namespace velmor::model {
class BuffSkillObj;
class CardObj;
class ConfigCardObj;
class ConfigEquipObj;
class ConfigItemObj;
class EquipObj;
class GiftObj;
}  // namespace velmor::model

namespace velmor::ui {

struct DetailInfoArgs {
    /// Never null. A text is a help text.
    std::variant<std::string, Ref<model::EquipObj>, Ref<model::ConfigEquipObj>, Ref<model::ConfigItemObj>,
                 Ref<model::CardObj>, Ref<model::ConfigCardObj>, Ref<model::BuffSkillObj>, Ref<model::GiftObj>>
        subject;
};

/// The small popup that says what one thing is. A touch outside closes it.
class DetailInfo : public SimplePopup {
public:
    struct EquipChange {
        std::string cardId;
        std::string equipId;
        int position = 0;  ///< The bag cell for a piece that is taken off.
    };
    static constexpr EventType<EquipChange> ADD_EQUIP{"addEquip"};
    static constexpr EventType<EquipChange> DEL_EQUIP{"delEquip"};

    DetailInfo();

    void initData(const DetailInfoArgs& args);

private:
    Ref<DisplayObject> createBackground() override;
    void initContent() override;

    template <class Panel, class Subject>
    void addPanel(const Subject& subject);
    void show(const std::string& help);
    void show(const Ref<model::EquipObj>& piece);
    void show(const Ref<model::ConfigEquipObj>& definition);
    void show(const Ref<model::ConfigItemObj>& item);
    void show(const Ref<model::CardObj>& card);
    void show(const Ref<model::ConfigCardObj>& definition);
    void show(const Ref<model::BuffSkillObj>& skill);
    void show(const Ref<model::GiftObj>& gift);

    void goToMall();
    void askToBuy(const Ref<model::GiftObj>& gift);

    DetailInfoArgs args_;
};

}  // namespace velmor::ui

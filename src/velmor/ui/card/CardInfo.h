#pragma once

#include <functional>

#include "velmor/events/CardEvent.h"
#include "velmor/ui/base/ScenePopup.h"

namespace velmor::model {
class ItemObj;
class RoleObj;
}  // namespace velmor::model

namespace velmor::ui {

struct CardInfoArgs {
    Ref<model::RoleObj> role;
    Ref<model::CardObj> card;
    /// Asked whenever a tab is built, because growing the card changes what it may consume.
    std::function<FodderLists()> fodder;
    Ref<model::ItemObj> runes;
};

/// The growth screen of one card. Each answer goes to its tab only while that is open.
class CardInfo : public ScenePopup {
public:
    CardInfo();

    void initData(const CardInfoArgs& args);

    void showCaptainSkill(const Ref<model::BuffObj>& skill);
    void showBuffSkill(const Ref<model::BuffSkillObj>& skill);
    /// After a failure too, which may have consumed fodder and rocks.
    void evolutionFinish();
    void soulCard();
    void upgradeFinish(const FodderLists& fodder);

private:
    void initContent() override;
    void navTrigger(const NavRow& row) override;
    Ref<Control> createTab() const;
    /// Null unless the open tab is of that class.
    template <class Tab>
    Tab* openTab() const;

    CardInfoArgs args_;
    Ref<Control> container_;
};

}  // namespace velmor::ui

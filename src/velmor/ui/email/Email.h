#pragma once

#include "velmor/module/ConfigTable.h"
#include "velmor/ui/base/PagePopup.h"

namespace velmor::model {
class EmailVO;
class MessageObj;
}  // namespace velmor::model

namespace velmor::ui {

class EmailContent;

struct EmailArgs {
    Ref<model::EmailVO> emailVO;
};

/// The mail popup: the mailbox and the message log.
class Email : public PagePopup {
public:
    /// These carry the mail's id.
    static constexpr EventType<std::string> VIEW_EMAIL{"viewEmail"};
    static constexpr EventType<std::string> ASK_GET_ANNEX{"askGetAnnex"};
    static constexpr EventType<std::string> ASK_DELETE_EMAIL{"askDeleteEmail"};
    static constexpr EventType<> ASK_MESSAGE_LIST{"askMessageList"};
    /// With the id of the stored fight.
    static constexpr EventType<int> VIEW_COMBAT{"viewCombat"};

    Email();

    /// Sorts the store's mails, the newest first.
    void initData(const EmailArgs& args);
    /// These two also change the store.
    void deleteEmail(const std::vector<std::string>& ids);
    void getAnnex(const std::string& id);
    void updateMessage(const model::Rows<model::MessageObj>& rows);

private:
    void navTrigger(const NavRow& row) override;
    Size room() const { return {content().width(), content().height()}; }

    Ref<model::EmailVO> store_;
    std::weak_ptr<EmailContent> mails_;  // held by the content while its tab is on show
};

}  // namespace velmor::ui

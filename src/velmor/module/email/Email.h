#pragma once

#include "platform/value/Value.h"
#include "velmor/module/IModule.h"
#include "velmor/module/email/EmailVO.h"

namespace velmor::model {

/// The player's mail.
class Email : public IModule {
public:
    static constexpr std::string_view NAME = "Email";

    void reset(const Definitions& definitions) { definitions_ = definitions; }
    void removeAll() override;

    /// Replaces the mails with those of a map by id. The unread count stays.
    void initEmailList(const Value& mails);
    const Ref<EmailVO>& emailVO() const { return store_; }
    void setNewCount(int count) { store_->emailNewCount = count; }
    /// An unknown id changes nothing.
    void viewEmail(std::string_view id);

private:
    Definitions definitions_;
    Ref<EmailVO> store_ = make<EmailVO>();
};

}  // namespace velmor::model

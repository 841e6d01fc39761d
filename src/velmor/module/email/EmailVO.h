#pragma once

#include "velmor/module/email/EmailObj.h"

namespace velmor::model {

/// The mailbox as the server last sent it.
class EmailVO : public Record {
public:
    Rows<EmailObj> emailList;  ///< The mail popup sorts it, and takes deleted mails out.
    Dict<EmailObj, std::string> emailDict;
    Observable<int> emailNewCount{*this, "emailNewCount"};
};

}  // namespace velmor::model

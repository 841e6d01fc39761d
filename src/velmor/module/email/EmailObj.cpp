/*
 * Joins a mail's three attachment lists into a new one, which callers may reorder or cut freely,
 * or empties all three.
 */
#include "velmor/module/email/EmailObj.h"

namespace velmor::model {

std::vector<CountItem> EmailObj::attachments() const {
    std::vector<CountItem> all = cardList;
    all.insert(all.end(), itemList.begin(), itemList.end());
    all.insert(all.end(), equipList.begin(), equipList.end());
    return all;
}

void EmailObj::clearAttachments() {
    cardList.clear();
    itemList.clear();
    equipList.clear();
}

}  // namespace velmor::model

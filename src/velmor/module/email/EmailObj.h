#pragma once

#include "velmor/module/CountItem.h"

namespace velmor::model {

/// One mail, with its texts ready to be shown.
class EmailObj : public Record {
public:
    static constexpr int kUnread = 0;
    static constexpr int kRead = 1;

    std::string Id;
    std::string Title;
    std::string Content;  ///< Markup.
    Observable<int> Flag{*this, "Flag"};
    std::string Name;  ///< The sender's, as is `Rid`.
    int Rid = 0;
    int ToRid = 0;
    int Time = 0;  ///< Unix seconds.

    // The attachments. One whose id is unknown has no definition.
    std::vector<CountItem> cardList;
    std::vector<CountItem> itemList;
    std::vector<CountItem> equipList;

    /// The cards, then the items, then the equipment.
    std::vector<CountItem> attachments() const;
    void clearAttachments();
};

}  // namespace velmor::model

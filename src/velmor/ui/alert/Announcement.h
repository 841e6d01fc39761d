#pragma once

#include <vector>

#include "velmor/ui/base/PagePopup.h"

namespace velmor::ui {

struct Notice {
    std::string Title;
    std::string Content;  ///< May hold markup.
    double Time = 0;      ///< Unix seconds.
};

/// The server's notices: their titles on the left, the chosen one on the right.
class Announcement : public PagePopup {
public:
    Announcement() : PagePopup(877, 525) {}

    void initData(std::vector<Ref<Notice>> notices);

protected:
    void initContent() override;

private:
    std::vector<Ref<Notice>> notices_;
};

}  // namespace velmor::ui

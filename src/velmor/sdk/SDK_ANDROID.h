#pragma once

#include "velmor/sdk/SDK.h"

namespace velmor {

/// The SDK proxy of a device build without a channel: it is ready at once and asks its own exit question.
class SDK_ANDROID : public SDK {
public:
    void init() override;
    void exit() override;
    void pushNotification(const std::string& message, std::int64_t timestamp, const std::string& title,
                          int recurrenceType, int notificationId) override;
    void cancelLocalNotification(int notificationId) override;

protected:
    static void setUpDevice();
};

}  // namespace velmor

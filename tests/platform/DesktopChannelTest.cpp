/*
 * Queues three questions on a desktop channel, answers them by tapping the stage, and checks that
 * the answers come as events in the order asked, but not before the loop's next frame.
 */
#include "platform/channel/DesktopChannel.h"

#include <gtest/gtest.h>

#include "platform/display/Stage.h"
#include "platform/loop/Loop.h"

namespace platform {
namespace {

TEST(DesktopChannel, AsksOneQuestionAtATimeAndAnswersInOrderInALaterFrame) {
    Loop loop;
    const auto stage = make<Stage>();
    DesktopChannel channel(*stage, "ann");
    std::vector<int> codes;
    loop.listen(channel, CHANNEL_CALLBACK, [&](const ChannelAnswer& answer) { codes.push_back(answer.code); });

    channel.pay({.price = 6});
    channel.pay({.price = 30});
    channel.showExitDialog();
    const Point yes{680, 390}, no{450, 390}, beside{10, 10};
    // The tap beside the buttons leaves the first question open. The other three decline the first
    // payment, accept the second and refuse to leave the app, with one dialog on the stage before
    // each tap.
    for (const Point point : {beside, no, yes, no}) {
        EXPECT_EQ(stage->numChildren(), 1);
        stage->tap(point);
    }
    EXPECT_EQ(stage->numChildren(), 0);
    EXPECT_TRUE(codes.empty());
    loop.step();
    EXPECT_EQ(codes, (std::vector{ChannelAnswer::kPaymentLeft, ChannelAnswer::kSuccess, ChannelAnswer::kStayInApp}));
}

}  // namespace
}  // namespace platform

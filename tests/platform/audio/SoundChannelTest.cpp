#include "platform/audio/SoundChannel.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/Sound.h"
#include "platform/loop/Loop.h"
#include "support/TestAssets.h"

namespace platform {
namespace {

TEST(SoundChannel, PlaysItsRepeatsAndTellsOfItsEndButNeverOfAStop) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Loop loop;
    Owner observer;
    const auto sound = make<Sound>(soundFile(100));
    ASSERT_NEAR(sound->milliseconds(), 100, 1);

    int ends = 0;
    const Ref<SoundChannel> repeated = sound->play(0.5, 2);
    const Ref<SoundChannel> stopped = sound->play();
    ASSERT_TRUE(repeated && stopped);
    for (const auto& channel : {repeated, stopped}) observer.listen(*channel, SOUND_COMPLETE, [&ends] { ++ends; });
    stopped->stop();

    loop.advance(250);
    EXPECT_TRUE(repeated->isPlaying()) << "a sound played three times lasts 300 ms";
    EXPECT_EQ(ends, 0);
    loop.advance(100);
    EXPECT_FALSE(repeated->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(stopped->isPlaying());
}

}  // namespace
}  // namespace platform

/*
 * Plays generated sounds through SDL's dummy audio driver and moves time on with the loop, so that
 * ends and lengths can be checked in milliseconds. A Sound starts a playback and hands back a
 * SoundChannel, which is asked for its state and heard through an Owner. Short sounds show
 * repeating and stopping. A long one takes the mixer's music stream, and a second playback started
 * meanwhile gets an ordinary voice.
 */
#include "platform/audio/SoundChannel.h"

#include <SDL2/SDL_mixer.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/audio/Sound.h"
#include "platform/loop/Loop.h"
#include "support/TestAssets.h"

namespace platform {
namespace {

TEST(SoundChannel, PlaysItsRepeatsAndTellsOfItsEndButNeverOfAStop) {
    // SDL picks its audio driver from the environment when it opens, so this has to come before
    // the first sound.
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

    // The third pass runs from 200 to 300 ms: at 250 it is still heard, at 350 it is over.
    loop.advance(250);
    EXPECT_TRUE(repeated->isPlaying()) << "a sound played three times lasts 300 ms";
    EXPECT_EQ(ends, 0);
    loop.advance(100);
    EXPECT_FALSE(repeated->isPlaying());
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(stopped->isPlaying());
}

TEST(SoundChannel, ASoundAsLongAsMusicStreamsAndASecondOneAtOnceIsHeardBesideIt) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Loop loop;
    Owner observer;
    const auto music = make<Sound>(soundFile(12'000));
    ASSERT_NEAR(music->milliseconds(), 12'000, 1);

    int ends = 0;
    const Ref<SoundChannel> older = music->play(0.5);
    const Ref<SoundChannel> newer = music->play(1, 1);  // as a music played again under its name
    ASSERT_TRUE(older && newer);
    observer.listen(*older, SOUND_COMPLETE, [&ends] { ++ends; });
    EXPECT_TRUE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 1) << "the second is decoded whole, on a voice of its own";
    // SDL_mixer's full volume is 128, so the 0.5 given to play() reads as 64 here; an argument of
    // -1 asks without changing anything.
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2);
    newer->setVolume(0);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME / 2) << "each keeps its own volume";
    older->setVolume(1);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME);

    loop.advance(12'000);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_TRUE(newer->isPlaying()) << "a sound played twice lasts 24 s";
    const Ref<SoundChannel> again = music->play();
    ASSERT_TRUE(again);
    EXPECT_TRUE(Mix_PlayingMusic()) << "once the stream is free, the music streams again";
    again->stop();
    newer->stop();
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

}  // namespace
}  // namespace platform

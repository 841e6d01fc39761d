/*
 * Plays one short clip through the sound notes and directly through the effect and music managers,
 * then checks which names still play as the loop's clock is advanced. Names and volumes belong to
 * one manager, so a stop or a volume sent to the effects must leave the music as it is.
 */
#include "core/Manager.h"
#include "core/sound/GSound.h"
#include "platform/audio/Sound.h"
#include "platform/audio/SoundChannel.h"
#include "support/GameTest.h"
#include "support/TestAssets.h"
#include "velmor/events/SoundCommandEvent.h"

namespace velmor {
namespace {

using Names = std::vector<std::string>;

class SoundTest : public GameTest {
protected:
    // The clip has to end within the 200 that the last test advances.
    Ref<Sound> sound = make<Sound>(soundFile(100));
};

TEST_F(SoundTest, AnEffectEndsAndALoopGoesOnUntilItIsStopped) {
    facade.send(PLAY_SFX, {"click", sound});
    facade.send(PLAY_SFX, {"walk", sound, true});
    facade.send(PLAY_SFX, {"notLoaded", nullptr});
    // The body has no loop flag, yet the music must still be playing after both advances below.
    facade.send(PLAY_MUSIC, {"hallMusic", sound});
    EXPECT_EQ(Manager::sfx().playing(), (Names{"click", "walk"}));
    loop.advance(1000);
    EXPECT_EQ(Manager::sfx().playing(), Names{"walk"});

    facade.send(STOP_SFX, "walk");
    // The name belongs to the music manager, so a stop sent to the effects must not find it.
    facade.send(STOP_SFX, "hallMusic");
    loop.advance(1000);
    EXPECT_EQ(Manager::sfx().playing(), Names{});
    EXPECT_EQ(Manager::music().playing(), Names{"hallMusic"});
}

TEST_F(SoundTest, ANameMeansItsNewestChannelAndAnOlderLoopPlaysOnUntilItIsStoppedInTurn) {
    GSound& music = Manager::music();
    const auto older = music.playSound("theme", sound, true);
    const auto newer = music.playSound("theme", sound, true);
    // A stop returns the channel it ended, the newest first, and null once the name has none left.
    EXPECT_EQ(music.stopSound("theme"), newer);
    EXPECT_EQ(music.stopSound("theme"), older);
    EXPECT_EQ(music.stopSound("theme"), nullptr);

    music.playSound("theme", sound, true);
    const auto second = music.playSound("theme", sound, true);
    EXPECT_EQ(music.stopSound("theme"), second);
    // Longer than the clip, so a name that is still listed proves that the older loop goes on.
    loop.advance(250);
    EXPECT_EQ(music.playing(), Names{"theme"});
    EXPECT_TRUE(music.stopSound("theme"));
    loop.advance(200);
    EXPECT_EQ(music.playing(), Names{});
}

TEST_F(SoundTest, AVolumeReachesPlayingAndLaterChannelsOfItsOwnManager) {
    const auto effect = Manager::sfx().playSound("a", sound, false);
    const auto music = Manager::music().playSound("b", sound, false);
    facade.send(SOUND_VOL, {SoundType::sfx, 0});
    EXPECT_TRUE(effect->isPlaying());
    EXPECT_EQ(effect->volume(), 0);
    EXPECT_EQ(music->volume(), 0.2);
    EXPECT_EQ(Manager::sfx().playSound("c", sound, false)->volume(), 0);
}

TEST_F(SoundTest, WithoutAFreeChannelNothingPlays) {
    for (int voice = 0; voice < Mixer::kVoices; ++voice) ASSERT_TRUE(Manager::sfx().playSound("hit", sound, false));
    // A refused sound must not be remembered: were the loop queued or listed, it would show up
    // below once the voices are free.
    EXPECT_FALSE(Manager::sfx().playSound("late", sound, true));
    loop.advance(200);
    EXPECT_EQ(Manager::sfx().playing(), Names{});
    EXPECT_TRUE(Manager::sfx().playSound("late", sound, false));
}

}  // namespace
}  // namespace velmor

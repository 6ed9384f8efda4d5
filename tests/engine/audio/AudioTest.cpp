/*
 * Plays sources into a real Mixer and measures the peak of the blocks it produces, so volume,
 * pitch, looping and stopping are checked on the output itself. World time and mixed time advance
 * separately: frames carry changes from the sources, and Mix consumes the sound.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Faults.h"
#include "platform/Mixer.h"
#include "support/WorldTest.h"

namespace {

// A base, so that the mixer outlives the world.
struct WithMixer {
    Mixer mixer;
};

class AudioTest : protected WithMixer, public WorldTest {
protected:
    AudioTest() { Audio::SetOutput(&mixer); }

    // A frame runs first, so that changes to the sources take effect before mixing. The block
    // holds two samples per frame of sound and must not be empty, since minmax needs at least one
    // value.
    float PeakOfNext(float seconds) {
        Frames(1);
        std::vector<float> block(2 * static_cast<size_t>(seconds * Wave::kRate));
        mixer.Mix(block);
        const auto [lowest, highest] = std::ranges::minmax(block);
        return std::max(-lowest, highest);
    }

    Node& node = root.AddChild("Source");
    AudioSource& source = node.Add<AudioSource>();
};

TEST_F(AudioTest, GroupsAndPitchReachTheOutputAndAPileUpDoesNotClip) {
    source.PlayOneShot("wood_hit");
    const float full = PeakOfNext(0.5f);
    EXPECT_GT(full, 0.1f);

    source.group = node.Add<AudioMixerGroup>();
    source.group->decibels = -20;
    source.PlayOneShot("wood_hit");
    // A drop of 20 decibels divides the amplitude by 10.
    EXPECT_NEAR(PeakOfNext(0.5f), full / 10, 0.001f);

    source.group = nullptr;
    source.pitch = 4;
    for (int i = 0; i < 30; ++i) source.PlayOneShot("wood_hit");
    // Thirty hits at once would add up far beyond full scale, but the output is held near 0.98. At
    // pitch 4 they last a quarter of their length, so silence follows soon.
    EXPECT_NEAR(PeakOfNext(0.06f), 0.98f, 0.01f);
    EXPECT_EQ(PeakOfNext(0.1f), 0);
}

TEST_F(AudioTest, ALoopOutlastsItsClipAndEndsWithItsNode) {
    source.clip = "footsteps";
    source.loop = true;
    source.Play();
    source.PlayOneShot("click");
    RunFor(2);
    PeakOfNext(2);
    // The click has ended by itself, which leaves the loop alone.
    ASSERT_EQ(Audio::Playing().size(), 1u);
    EXPECT_GT(PeakOfNext(1), 0.1f);

    node.Destroy();
    // The first short block takes up what still sounds as the source stops; after it the output
    // must be exactly 0.
    PeakOfNext(0.01f);
    EXPECT_EQ(PeakOfNext(1), 0);
    EXPECT_TRUE(Audio::Playing().empty());
}

TEST_F(AudioTest, AMissingClipIsAFault) {
    source.PlayOneShot("no_such_clip");
    // The missing clip is reported as one fault instead of being thrown at the caller.
    EXPECT_EQ(Faults::Take().size(), 1u);
    EXPECT_FALSE(source.IsPlaying());
}

}  // namespace

/*
 * Loads the wave file behind each listed clip of the sound bank and measures its samples. Effects
 * must be loud enough, stay below clipping and end in near silence; music must be long and join
 * its end to its start. A clip's key names its file under audio/, and SCOPED_TRACE puts that key
 * into a failure.
 */
#include "core/sound/SoundData.h"

#include <gtest/gtest.h>

#include "platform/Files.h"
#include "platform/Wave.h"

namespace {

constexpr int kFullScale = 32767;

Wave Load(const AudioClip& clip) {
    return Wave::Load(Files::AssetPath("audio/" + clip.Key() + ".wav"));
}

int Peak(const Wave& wave) {
    // The peak is an int, so the lowest 16-bit sample, -32768, can be negated without overflow.
    int peak = 0;
    for (const int16_t *sample = wave.samples.data(), *end = sample + wave.samples.size(); sample != end; ++sample)
        if (const int size = *sample < 0 ? -*sample : *sample; size > peak) peak = size;
    return peak;
}

TEST(SoundData, EveryEffectIsAudibleUnclippedAndEndsInSilence) {
    using namespace Sounds;
    const SoundData bank;
    // clang-format off
    std::vector<AudioClip> clips{
        bank.AudioClickBtn, bank.AudioRevive, bank.AudioReward, bank.AudioSpinWheel, bank.AudioWinMid, bank.AudioWin,
        bank.AudioLose, bank.AudioOverTime, bank.ScrewIn, bank.ScrewOut, bank.KeyIn, bank.Explode, bank.NoHoleWarning,
        bank.WoodFall, bank.ChainFall, bank.ImpactWood, bank.ImpactChain, bank.ImpactWeigh, bank.CoinBlast,
        bank.PigBreak, bank.BeginHardLevel, bank.BreakBar, bank.BreakChain, bank.StarCollected, bank.OpenChest,
        bank.ThunderStrike, bank.ScrewFlyout, bank.ScrewCollect, kIceBreak, kMascot, kMapAdvance, kMapReach,
        kTicketEarn, kCoinToss, kFlush, kFootsteps, kAttack, kKnockOut, kConstruction, kConstructionDone};
    // clang-format on
    for (const auto& list : {bank.ListAudioCollects, bank.adlibKills, bank.adlibDies, bank.adlibAlert,
                             bank.BoosterSounds, bank.WoodFallSuccessSounds})
        clips.insert(clips.end(), list.begin(), list.end());

    for (const AudioClip& clip : clips) {
        SCOPED_TRACE(clip.Key());
        const Wave wave = Load(clip);
        // The peak must lie above 3276 and below about 29490, and the final sample must stay under
        // 32, since a sound cut off at a higher level ends in a click.
        EXPECT_GT(Peak(wave), kFullScale / 10);
        EXPECT_LT(Peak(wave), kFullScale * 0.9);
        EXPECT_LT(std::abs(wave.samples.back()), kFullScale / 1000);
    }
}

TEST(SoundData, MusicIsLongUnclippedAndLoopsWithoutAClick) {
    const SoundData bank;
    for (const auto& list : {bank.AudioLobbys, bank.AudioBgs, {bank.christMasBGM}}) {
        for (const AudioClip& clip : list) {
            SCOPED_TRACE(clip.Key());
            const Wave wave = Load(clip);
            // Frames count one sample per channel, so this asks for 30 seconds in mono and stereo
            // alike.
            EXPECT_GE(wave.Frames(), 30u * Wave::kRate);
            EXPECT_LT(Peak(wave), kFullScale * 0.9);
            // Samples are interleaved, so each channel's first sample is compared with the same
            // channel in the last frame. In stereo that pairs sample 0 with the last but one. A
            // jump of more than 2 percent of full scale would be heard at each repeat.
            for (int channel = 0; channel < wave.channels; ++channel)
                EXPECT_NEAR(wave.samples[channel], wave.samples.end()[channel - wave.channels], kFullScale * 0.02);
        }
    }
}

}  // namespace

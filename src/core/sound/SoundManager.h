// Plays every sound of the game: one music track at a time, and effects spread over a pool of sources.
#pragma once

#include <array>
#include <deque>

#include "core/scene/Singleton.h"
#include "engine/audio/AudioClip.h"

class AudioMixerGroup;
class AudioSource;
class SoundData;
enum class Booster;
enum class LevelResult;

enum class TypeSoundIngame { NONE, PICK_COIN, COLLECT_SPEED, COLLECT_KEY, MILK };

class SoundManager : public Singleton<SoundManager> {
public:
    static constexpr SingletonAttribute kSingleton{"SoundManager", true};

    enum class GameSound { BGM, BGM_BONUS, BGM_BONUS_2, BGM_BOSS, Footstep, Spin, Lobby, Sleep, Putdown };

    // These apply a setting; saving it is up to the caller.
    void SettingFxSound(bool isOn);
    void SettingMusic(bool isOn);
    bool IsOnVibration() const;

    // A value that has no sound throws std::out_of_range, as does an index outside its list of clips.
    void PlayFxSound(GameSound sound);
    void PlayFxSound(LevelResult result);
    void PlayFxSound(TypeSoundIngame sound) { PlaySoundCollectible(sound); }
    // BGM and Lobby both fade out whatever music plays.
    void StopSound(GameSound sound);
    void StopSound(LevelResult) { StopFxSound(); }
    void StopSound(TypeSoundIngame) { StopFxSound(); }

    void PlayFxSound(const AudioClip& clip, float pitch = 1);
    void PlayFxSound(const AudioClip& clip, AudioSource& source);
    void StopFxSound();
    void PlayBGM(int index);
    void PlayBGM(const AudioClip& audioClip);
    // Without a clip, the last one again.
    void PlayFootStep(const AudioClip& audioClip = {});
    void StopFootStep();

    void PlaySoundLevelWin();
    void PlaySoundLevelLose();
    void PlaySoundSpin();
    void PlaySoundReward();
    void PlaySoundRevive();
    void PlayAudioWinMidgame();
    // Also vibrates.
    void PlaySoundButton();
    void PlayInvalidSound();
    void PlaySoundFewTimeLeft();
    void PlayScrewInSound();
    void PlayScrewOutSound();
    void PlayKeyInSound();
    void PlayBombExplodeSound();
    void PlayWoodFallSound();
    void PlayChainFallSound();
    void PlayWoodHitSound();
    void PlayChainHitSound();
    void PlayWeighHitSound();
    void PlayCoinBlastSound();
    void PlayPigBreakSound();
    void PlayBreakBarSound();
    void PlayBreakChainSound();
    void PlayFallSuccessSound();
    void PlayOpenChestSound();
    void PlaySoundScrewFlyout();
    void PlaySoundScrewCollect();
    void PlaySoundNoHoleWarning();
    void PlaySoundBeginHardLevel();
    void PlaySoundThunderStrike();
    void PlaySoundBooster(Booster booster);
    void PlaySoundCollectible(TypeSoundIngame typeSound);
    void PlayKillAdlibSound(int index);
    void PlayDieAdlibSound(int index);
    void PlayAlertAdlibSound(int index);
    // Each star sounds higher than the last.
    void PlayStarCollectedSound(int starCount, float inteval);

    Ref<SoundData> soundData;

protected:
    void Build() override;
    void Start() override;

private:
    void ApplyFxLevel();
    void PlayMusic(const AudioClip& clip, AudioMixerGroup& group, int percent);
    void FadeOutMusic();
    Routine StarSounds(int starCount, float inteval);

    Ref<AudioSource> bgMusic;
    Ref<AudioSource> fxSound;
    std::deque<Ref<AudioSource>> fxSounds;
    Ref<AudioSource> fxSoundFootStep;
    // The lobby's music, and the levels'.
    std::array<Ref<AudioMixerGroup>, 2> BGMixerGroups;
    Ref<AudioMixerGroup> FXVolume;
    float bgVol = 1;
    bool isPlayFootStep = false;
    int64_t lastClickFrame_ = -1;
};

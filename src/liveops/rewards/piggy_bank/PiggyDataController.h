// The piggy bank's store. Wins and videos fill it with tokens, and a purchase breaks it for a larger one.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/SceneInstance.h"

class JsonFields;

namespace Nimbrel::Reward::PiggyBank {

// The tuning of one pig level.
struct D_PiggyBank {
    float coinVideoReward = 400;
    float bankCapacity = 0;
    // The marks on the bar. From the first on, the bank can be broken.
    std::vector<float> bankMiddleCheckpoint;
    // The shares of the capacity at which the picture grows.
    std::vector<float> percentToChangeVisual;
    float tweenFillTime = 0.5f;

    void Fields(JsonFields& f);
};

class PiggyDataController : public Component, public SceneInstance<PiggyDataController> {
public:
    static constexpr int kCoinsOfAWin = 1;

    // Despite the name, the seconds since the bank became full.
    int timeSecondLeft = 0;

    static int MIN_LEVEL();
    static int MAX_PIG_LEVEL();
    // In days.
    static int PIG_RESET_LEVEL_TIME();
    static bool IsAvailable();

    // From 1.
    static int GetPigLevel();
    static void SetPigLevel(int level);
    static void IncreasePigLevel();
    static float GetCurrentBankValue();
    static void SetCurrentBankValue(float amount);

    const D_PiggyBank& data() const;
    bool IsFull() const;
    bool IsBreakable() const;
    // Full above the first level: unless it is broken in time, it falls back to an empty first pig.
    bool IsExpiring() const;
    // 0..1
    float Share(float value) const;
    void AddBankValue(float amount);
    // In the frame that decides a campaign win, which is not a replay. The bank's filling shows it later.
    void CountWin();
    float ValueBeforeWin() const { return valueBeforeWin_; }
    void ResetPiggyLevel();
    // Expires it after a single day.
    void CheckTimeStamp();

private:
    void Build() override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void CheckOldData();

    std::array<D_PiggyBank, 3> datas;
    float valueBeforeWin_ = 0;
};

}  // namespace Nimbrel::Reward::PiggyBank

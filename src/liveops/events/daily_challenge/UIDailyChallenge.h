// The daily challenge's tab: the month's calendar, its reward track, and the ways to play a day.
#pragma once

#include <optional>
#include <vector>

#include "core/flow/StageData.h"
#include "liveops/events/daily_challenge/Calendar.h"
#include "liveops/rewards/first_wheel/DataLuckyWheel.h"
#include "platform/DateTime.h"
#include "ui/shell/UICanvas.h"

namespace kit {
class Box;
}

namespace Nimbrel::Challenge::Monthly {

class ItemDailyChallengeReward;

class UIDailyChallenge : public UICanvas {
public:
    UIDailyChallenge();

    // Also grants every reward of the track that has been reached.
    void Init();

private:
    static constexpr int kNoDay = -1;

    void Build() override;
    void BuildTrack(const kit::Box& card);
    void BuildPlayButtons(const kit::Box& area);
    void Start() override;
    void Update() override;

    void InitRewards();
    // Those of that month's track that its days have reached and that were not granted yet.
    void GrantReachedRewards(int month);
    static void OnReceiveReward(const DataRewardLuckyWheel& reward) { reward.Grant(); }
    void OnSelectDay(int id, DayState state);
    void DoneAllDayOfMonth();
    // No day can be played, and the screen says why.
    void CloseMonth();
    // Those that fit a day in that state, or with no day left none; while the month is closed, why.
    void ShowPlayButtons(std::optional<DayState> state);

    void OnClickBtnPlayCoin();
    void OnClickBtnPlayToken();
    void OnClickBtnPlayVideo();
    void PlaySelectedDay();
    void OnPressPlay(const Stage& stage);

    const DataLuckyWheel DataRewards;
    const StageData DailyStageData;
    // From 0.
    int currentDayId = kNoDay;
    DateTime shownDate_;

    Ref<Button> btnExit;
    Ref<Button> btnPlayCoin;
    Ref<Button> btnPlayToken;
    Ref<Button> btnPlayVideo;
    Ref<Button> btnPlayToday;
    Ref<Text> txtBtnPlayCoin;
    Ref<Node> catchUp_;
    Ref<Node> allDone_;
    Ref<Node> laterMonth_;
    Ref<Calendar> calendar;
    std::vector<Ref<ItemDailyChallengeReward>> rewards;
    Ref<Image> progressImg;
    Ref<Text> txtCount_;
};

}  // namespace Nimbrel::Challenge::Monthly

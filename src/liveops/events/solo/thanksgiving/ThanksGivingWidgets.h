// The parts of the quest event's screen: stage tabs, quest rows, chests, and a message banner.
#pragma once

#include <array>

#include "liveops/events/solo/UIEventSolo.h"
#include "liveops/events/solo/thanksgiving/ThanksGivingHelper.h"

class CanvasGroup;
class ChestAnimation;

namespace Nimbrel::Event::Solo {

// Pays hats into the event's progress, and has the screen's bar follow.
void EarnHats(int hats);

class StageButton : public Component {
public:
    // The screen refreshes its tabs through TabButtonHorizontal::Init each time the stage changes,
    // so a tab must cope with being set up again.
    void Init(int stage, DateTime start, int delay);
    void SetButtonStatus(int currentStage);

private:
    void Build() override;
    void Start() override;
    void OnClickMainButton();

    Ref<Button> btnMain;
    Ref<Image> imgButton;
    // Selected, locked, and neither.
    std::array<Sprite, 3> buttonSprites;
    Ref<Text> txtStage;
    Ref<Text> txtStageNotSelected;
    Ref<Text> txtTimeUnlock;
    int stageIndex = 0;
    bool isUnlocked = false;
    DateTime timeStart;
    int dayDelay = 0;
};

class ThanksGivingQuest : public Component {
public:
    // Rows are built once and reused: the screen hands row i the quest at position i of the chosen
    // stage, on opening and after each change of stage.
    void Init(const QuestInfo& data, int stageID);

private:
    void Build() override;
    void Start() override;
    void SpriteSelection();
    void ButtonClaimOnClick();
    void GoToButtonOnClick();

    Ref<Button> btnClaim;
    Ref<Node> btnClaimed;
    Ref<Button> btnGoto;
    Ref<Image> imgIconQuest;
    Ref<Text> txtPoint;
    Ref<Text> txtQuestDescription;
    Ref<Text> textProgress;
    Ref<Image> imgFillAmount;
    Ref<Image> imgQuestDoneCover;
    Ref<Node> noti;
    // A plain pointer that owns nothing, so the quest it points at must outlive the row or be
    // replaced by another Init.
    const QuestInfo* _data = nullptr;
    int _stageID = 0;
    int _questID = 0;
    bool _isClaimed = false;
    bool _isClaimable = false;
};

class UIMessage : public Component {
public:
    // Dropped while another message shows.
    void Init(const std::string& message);

private:
    static constexpr Vec2 startPos{0, -120}, desPos{0, 0}, endPos{0, 120};
    static constexpr float moveUpDur = 0.3f, stayDur = 1.8f, fadeOutDur = 0.4f;

    void Build() override;
    void PlayMessage();

    Ref<CanvasGroup> group;
    Ref<Text> txtMessage;
    bool isVisible = false;
};

}  // namespace Nimbrel::Event::Solo

class TabButtonHorizontal : public Component {
public:
    // The count fixes the number of tabs, because Build walks _buttons and fills the empty slots
    // without adding any. The screen passes its number of stages.
    explicit TabButtonHorizontal(int stages) : _buttons(stages) {}

    void Init(int currentStage, DateTime timeStart, const std::vector<int>& delays);

private:
    void Build() override;

    std::vector<Ref<Nimbrel::Event::Solo::StageButton>> _buttons;
    int currentStageIndex = 0;
};

// Its node is the chest's place on the bar.
class ThanksGivingChest : public Component {
public:
    // The progress icon is the hat at the bar's start, which only explains the bar.
    explicit ThanksGivingChest(Sprite closed, Sprite open = {}) : isProgressIcon(!open), closed_(closed), open_(open) {}

    // The index runs through the whole event, not through one stage. With three chests to a stage,
    // the middle chest of stage index 2 gets 2 * 3 + 1 = 7. It is called again after each fill of
    // the bar.
    void Init(const Nimbrel::Event::Solo::EventSoloData& data, int mileStoneIndex);
    bool IsShowNotification() const { return _isClaimable && !_isClaimed; }

private:
    void Build() override;
    void BuildBubbles(const kit::Box& box);
    void Start() override;
    void SpriteSelection();
    void MainButtonOnClick();
    void ShowPreview(Node& bubble);
    void ClaimChest();

    Ref<Image> imgBoxLock;
    Ref<Image> imgBoxDone;
    Ref<Button> mainButton;
    Ref<Node> previewRequirement;
    Ref<Node> previewItems;
    std::vector<Ref<ItemChallengePrize>> items;
    Ref<Text> txtRequirementPreview;
    // Worked out from the constructor's parameter, as the member open_ is declared later and is
    // not yet set at this point. Build reads it for the lift and the badge.
    bool isProgressIcon;
    Ref<Node> glow;
    Ref<ChestAnimation> _chestAnimation;
    // Stays unset on the progress icon, for which Build adds no badge, so check isProgressIcon
    // before writing to it.
    Ref<Text> txtRequirement;
    bool _isClaimable = false;
    bool _isClaimed = false;
    int _mileStoneIndex = 0;
    const Nimbrel::Event::Solo::EventSoloData* _data = nullptr;
    Sprite closed_;
    Sprite open_;
};

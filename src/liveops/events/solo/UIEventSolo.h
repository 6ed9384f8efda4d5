// The base of a solo event's screen, its milestones, and the popup that introduces an event.
#pragma once

#include <vector>

#include "liveops/events/solo/EventSoloData.h"
#include "liveops/rewards/battle_pass/UIInforComboBox.h"
#include "ui/shell/UICanvas.h"
#include "ui/widgets/FillBars.h"

namespace kit {
class Box;
class KitButton;
}  // namespace kit

namespace Nimbrel::Event::Solo {

using Utilities::UI::SlicedFilledBar;

// Its node is the milestone's place on the event's bar.
class ItemMilestone : public Component {
public:
    // A row has a card to the right of the bar. A marker stands on the bar, and leaves the claiming to its screen.
    enum class Look { Row, Marker };

    explicit ItemMilestone(Look look) : look_(look) {}

    // `number` counts from 1.
    void Init(const EventSoloData& event, int number, bool isLock, bool isClaimed);
    void SetClaimed(bool isClaimed);
    void InitMilestone(const EventSoloMilestone& milestone);

private:
    void Build() override;
    void BuildRow(const kit::Box& box);
    void BuildMarker(const kit::Box& box);
    void Start() override;
    void OnClickBtnClaim();
    void OnClickBtnView();

    Look look_;
    Ref<Text> txtIndex;
    std::vector<Ref<ItemChallengePrize>> prizes;
    Ref<Node> m_lock;
    Ref<Node> m_done;
    Ref<Button> btnClaim;
    Ref<kit::KitButton> btnView;
    const EventSoloData* data = nullptr;
    int index = 0;
    Ref<::UIInforComboBox> UIInforComboBox;
};

class UIEventSolo : public UICanvas {
public:
    explicit UIEventSolo(const Solo::EventSoloData& data) : EventSoloData(data) { isHoldingTheLevel = true; }

    virtual void Init();

protected:
    void Start() override;

    Ref<SlicedFilledBar> imgProgress;
    Ref<SlicedFilledBar> currentMilestoneProgress;
    Ref<ItemChallengePrize> currentMilestonePrize;
    Ref<Text> txtTimeLeft;
    Ref<Button> btnExit;
    std::vector<Ref<ItemMilestone>> Milestones;
    const Solo::EventSoloData& EventSoloData;
};

// A variant gives it its look.
class PopupIntroEventSolo : public UICanvas {
public:
    explicit PopupIntroEventSolo(const EventSoloData& event) : data(event) {}

protected:
    Ref<Button> btnPlay;
    Ref<Button> btnClose;
    const EventSoloData& data;

private:
    void Start() override;
    void OnClickBtnPlay();
    void OnClickBtnClose() { OnBackPressed(); }
};

// The play button of an event's screen: closes it, and starts the level.
void PlayFrom(UICanvas& screen, const EventSoloData& data);

}  // namespace Nimbrel::Event::Solo

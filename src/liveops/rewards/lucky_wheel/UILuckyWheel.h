// The lucky wheel: a free spin every few stages, and after it paid spins for richer prizes.
#pragma once

#include <array>

#include "liveops/rewards/lucky_wheel/WheelParts.h"
#include "progress/rewards/GiftViews.h"
#include "ui/shell/UICanvas.h"

class ElementPackIap;
class JsonFields;

// A slot's prize, which dims when another slot has won.
class IconRewardLucky : public UiChestItem {
public:
    void Init(const DataElementGift& gift) override;
    void SetOffReward() { Tint(colorOff); }

private:
    static constexpr Color colorOn = Color::Hex(0xffffff);
    static constexpr Color colorOff = Color::Hex(0x8a8a9a, 0.7f);

    void Tint(Color colour);
};

namespace Nimbrel::Reward::LuckyWheel {

struct DataLuckyWheel {
    using Slots = std::array<InfoPackage, PrizeWheel::NUMBER_PIECE_OF_WHEEL>;
    using Rates = std::array<float, PrizeWheel::NUMBER_PIECE_OF_WHEEL>;

    // Only the first gift of each counts.
    Slots ListDataRewardsFree;
    Slots ListDataRewardsIap;
    Rates rateFree{0.25f, 0.15f, 0.10f, 0.25f, 0.10f, 0.15f};
    Rates rateIap = rateFree;

    static DataLuckyWheel Load();
    void Fields(JsonFields& f);
    // While lives are off, a gift of lives is a semi-token.
    static DataElementGift PrizeOf(const InfoPackage& slot);
    // Draws a slot.
    int GetIdLuckyWheelRatio(bool isIap) const;
};

class ButtonLuckyWheel : public WheelButton {
public:
    void Init();

private:
    void Start() override;
    Progress CurrentProgress() const override;
};

class UILuckyWheel : public UICanvas {
public:
    enum class StateSpin { NONE, FREE, IAP, NOTAVAILABLE };

    void Show(bool isShown, bool isHideMain = true) override;
    void OnBackPressed() override;
    void Init();

private:
    static constexpr int NUMBER_ROTATE_AROUND = 3;
    static constexpr float TIME_ROTATE = 3;
    static constexpr float STEP = PrizeWheel::kSlotDegrees;
    static constexpr float alphaSpin = 70;
    static constexpr float alphaReward = 230;
    static constexpr Ease easeSpin = Ease::OutCubic;
    // Of the pointer, in degrees a second.
    static constexpr float speed = 500;
    static constexpr Color colorNor = Color::Hex(0x5fd8ff, 0.8f);
    static constexpr Color colorIAP = Color::Hex(0xffc93a);

    void Build() override;
    void Start() override;
    void LateUpdate() override;

    void OnClickOnBtnSpin();
    void Spin();
    void StopSpin();
    void PayOut();
    void EffectCursor();
    DataElementGift GiftAt(int slot) const;

    std::vector<Ref<IconRewardLucky>> listReward;
    Ref<Button> btnFreePlay;
    Ref<Button> btnHome;
    Ref<Button> btnIap;
    Ref<ElementPackIap> btnPurchase;
    Ref<PrizeWheel> prizeWheel_;
    Ref<Image> bgReward;
    Ref<Image> imgLight;
    Ref<Text> hint_;
    DataLuckyWheel data = DataLuckyWheel::Load();
    DataLuckyWheel::Slots listDataReward;
    int slotWheel = 0;
    Vec3 angleTarget{0};
    bool activeSpin = false;
    StateSpin stateSpin = StateSpin::NONE;
};

}  // namespace Nimbrel::Reward::LuckyWheel

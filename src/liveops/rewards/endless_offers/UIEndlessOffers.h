// The endless offers' screen, with its rows and its lobby button. Only the first row is open.
#pragma once

#include "engine/assets/Sprite.h"
#include "liveops/rewards/endless_offers/EndlessOffersHelper.h"
#include "ui/shell/UICanvas.h"

class ElementPackIap;
class Image;
class RewardRow;
class Text;

namespace Nimbrel::Reward::EndlessOffers {

class OfferItems : public Component {
public:
    static constexpr Vec2 kSize{1080, 400};

    OfferData offerData;

    // Also gives a collapsed row its size back.
    void Init(const OfferData& offer, bool isLock);
    void Collapse(float seconds);

private:
    void Build() override;
    void OnCreate() override;
    void OnFreeClaimOffer();

    Ref<RewardRow> prizes;
    // By OfferType.
    std::vector<Ref<Button>> btnOffers;
    Ref<ElementPackIap> btnIap;
    Ref<Node> iconLock;
    Ref<Node> iconSale;
    Ref<Image> bgElement;
    // Free, one of the two cheapest packs, any other pack.
    std::vector<Sprite> bgSpr;
};

class UIEndlessOffers : public UICanvas {
public:
    void Init();

private:
    void Build() override;
    void OnCreate() override;
    // Once a second while it is shown: the week's time goes on counting.
    void Update() override;
    void ShowTime();
    void OnClaim();
    void ClaimCurrentReward();
    void PlayClaimAnimation();

    // The last is a spare, which shows only while the others move up.
    std::vector<Ref<OfferItems>> items;
    EndlessOffersData data = EndlessOffersData::Load();
    Ref<Button> btnClose;
    Ref<Text> txtTimeLeft;
    bool isAdvancing_ = false;
};

// 170 x 200.
class ButtonEndlessOffer : public Component {
private:
    void Build() override;
    void OnCreate() override;
    void OnEnable() override;
    void OnClickButtonEndlessOffer();
    Routine CountDown(int seconds);

    Ref<Button> m_button;
    Ref<Text> timetxt;
};

}  // namespace Nimbrel::Reward::EndlessOffers

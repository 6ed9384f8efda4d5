/*
 * Creates the nodes of the screen, its rows, cards and bank, and stores those that the logic
 * changes later in the members. The page, with its header and an empty list, comes first;
 * BuildTrack fills the list at the first Init, and each row it adds builds its own two cards. It
 * also ties the rows to the screen: a claim refreshes the whole screen, and an unlock button opens
 * the premium offer.
 */
#include "liveops/rewards/battle_pass/BattlePassPopups.h"
#include "liveops/rewards/battle_pass/MilestoneItems.h"
#include "liveops/rewards/battle_pass/UIBattlePass.h"
#include "progress/rewards/GiftViews.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::Reward::BattlePass {

namespace {

constexpr float kWidth = 1080;
constexpr float kHeaderHeight = 330;
constexpr float kCaptionsHeight = 90;
// Rows, rail and fill all share this pitch; a row of another height would drift away from the
// progress beside it.
constexpr float kRowHeight = 260;
constexpr float kBankHeight = 440;
constexpr float kColumnX = 300;
constexpr Vec2 kCardSize{420, 210};
constexpr Vec2 kCardButton{220, 84};
// From the card's centre. The button spans -138 to -54 and so hangs over the card's lower edge at
// -105.
constexpr float kCardButtonY = -96;

}  // namespace

void UIItemRewardMilestone::Build() {
    const bool isPremium = track_ == Track::Premium;
    const auto card = kit::Box(*this).Card(kCardSize, isPremium ? kit::Gold : kit::Cream);
    prizes = card.Add<RewardRow>("Prizes", {370, 150}).At(0, 16);
    btnClaim = card.Button("btnClaim", {.label = "Common/Claim", .size = kCardButton}).At(0, kCardButtonY);
    tick = card.Icon("icons/check", 90).BottomRight(36, 40);
    // SetLock tests for null because the free card gets no lock.
    if (isPremium) locked = card.Icon("icons/lock", 84).TopRight(24, 20);
}

void UIItemMilestone::Build() {
    const kit::Box row(*this);
    // Only the two cards are in this group, so a row not yet reached fades them while its nut and
    // number stay solid.
    const auto rewards = row.Add<CanvasGroup>("Rewards");
    alphaCanvasGroup = rewards;
    freeReward = rewards.Add<UIItemRewardMilestone>("Free", kCardSize, Track::Free).At(-kColumnX, 0);
    premiumReward = rewards.Add<UIItemRewardMilestone>("Premium", kCardSize, Track::Premium).At(kColumnX, 0);
    // Lies exactly where the premium card has its claim button. The two never show together: this
    // one needs the pass to be missing, the other needs it owned.
    btnUnlock = row.Button("btnUnlock", {.label = "BattlePass/Unlock", .colour = kit::Purple, .size = kCardButton})
                    .At(kColumnX, kCardButtonY);

    const auto halo = row.Image("battle_pass/halo").Pulse();
    // One image under two names: highlight switches it on and off, imgPassHighlight changes its
    // sprite at Christmas.
    highlight = halo;
    imgPassHighlight = halo;
    christmasHighLight = "battle_pass/wreath";
    // The grey nut stays on; the orange one of the same size covers it once the milestone is
    // reached.
    row.Icon("battle_pass/nut_grey", 136);
    imageMilestone = row.Icon("battle_pass/nut_orange", 136);
    txtMilestone = row.Text({}, {.size = 52, .width = 84}).At(0, 3);
}

void UIItemBank::Build() {
    // The card takes the size that BuildTrack gave the node, 1020 by 370.
    const auto card = kit::Box(*this).Card(GetNode().Size(), kit::Blue);
    card.Rays(380).Left(210);
    card.Icon("battle_pass/safe", 300).Left(210, 4);
    card.Label("BattlePass/Bank", {.size = 60, .width = 560}).Top(66, 180);
    card.Label("BattlePass/BankHint", {.size = 36, .width = 560, .lines = 2}).Top(156, 180);
    const auto bar = card.Bar({.size = {520, 60}, .colour = kit::Gold}).Top(256, 180);
    imgProgress = bar;
    txtProgress = bar->label;
    btnClaim = card.Button("btnClaim", {.label = "Common/Claim", .size = {320, 110}}).Bottom(30, 180);
}

void UIBattlePass::Build() {
    auto page = kit::Page(*this, {.title = "BattlePass/Title", .colour = kit::Purple, .close = "btnBack"});
    btnBack = page.close;
    title = page.title->GetNode();
    // Shares its place with the plain title; OnCreate shows one of the two.
    christmasDecorations.push_back(page.frame.Label("BattlePass/WinterTitle", {.size = 80, .width = 720}).Bottom(125));
    btnInfo = page.frame.RoundButton("btnInfo", "icons/info", kit::Blue, 104).BottomLeft(96, 125);

    // The list begins at 408, 12 above the captions' lower edge at 420, so no gap opens between
    // them.
    scrollRect = page.List(0).Fill({0, kHeaderHeight + kCaptionsHeight - 12, 0, 0});
    BuildHeader(page.Group("Season", {kWidth, kHeaderHeight}).Top(kHeaderHeight / 2));
    // The middle of the caption strip: 330 + 45 = 375 from the top. Each caption takes half the
    // width, its centre a quarter to the side.
    const float captionsY = kHeaderHeight + kCaptionsHeight / 2;
    const Vec2 captionSize{kWidth / 2, kCaptionsHeight};
    page.Card(captionSize, kit::Blue).Top(captionsY, -kWidth / 4).Label("Common/Free", {.size = 46}).At(0, 5);
    const auto premium = page.Card(captionSize, kit::Orange).Top(captionsY, kWidth / 4);
    premium.Label("BattlePass/Premium", {.size = 46, .width = 320}).At(0, 5);
    premium.Icon("icons/crown", 76).Left(66, 8);

    const auto ended = page.Group("Ended", {kWidth, 200}).At(0, -100);
    ended.Ribbon("BattlePass/SeasonOver", 900);
    BattlePassEnd = ended;
}

void UIBattlePass::BuildHeader(const kit::Box& header) {
    header.Add<SeasonBackdrop>("Backdrop").Fill({-40, -40, -40, -40});
    header.Rays(420).Left(190);
    iconScrewBox = header.Icon("battle_pass/toolbox", 290).Left(190).Bob(6);
    // Same place, size and motion as the plain box above, so the Christmas swap moves nothing
    // else.
    christmasDecorations.push_back(header.Icon("battle_pass/toolbox_noel", 290).Left(190).Bob(6));

    txtTimeLeft = header.Timer({260, 72}).At(-20, 62);
    btnBuyPremium =
        header.Button("btnBuyPremium", {.label = "BattlePass/Activate", .colour = kit::Orange, .size = {350, 124}})
            .Right(215, 62);
    // Runs from -120 to 440: the screw sits on its left end, and the nut with the next milestone's
    // number on its right.
    const auto bar = header.Bar({.size = {560, 68}}).At(160, -80);
    progressCurrentMilstoneImg = bar;
    txtProgressCurrentMilestone = bar->label;
    header.Icon("icons/screw", 104).At(-120, -80);
    txtNextMilestone = header.Icon("battle_pass/nut_orange", 124).At(445, -80).Text({}, {.size = 48}).At(0, 3);
}

void UIBattlePass::BuildTrack() {
    // One more than the last milestone, as the track starts with milestone 0.
    const int rows = BattlePassData::Get().LastMilestone() + 1;
    const float length = rows * kRowHeight;
    const auto track = kit::Box(*this, scrollRect->Content()).Group("Track", {kWidth, length + kBankHeight});

    // The rail starts at the centre of the first row and is one row height long per row. A fill of
    // 4.25 / 31 therefore ends at 130 + 1105 = 1235, a quarter of the way from row 4's centre at
    // 1170 to row 5's at 1430.
    const auto rail = track.Pill({44, length}).Top(kRowHeight / 2 + length / 2);
    progressImg = rail.Add<Image>("Fill", {28, length}, kit::Mid(kit::Gold));
    progressImg->SetFillMethod(FillMethod::Vertical, true);
    for (int i = 0; i < rows; ++i) {
        const auto row = track.Add<UIItemMilestone>("Milestone", {kWidth, kRowHeight}).Top((i + 0.5f) * kRowHeight);
        // Init finds the rows already there and only refills them, so a claim never builds the
        // track again.
        row->OnClaimReward.Add(this, &UIBattlePass::Init);
        row->btnUnlock->OnClick(this, &UIBattlePass::OnClickBtnBuyPremium);
        itemMilestones.push_back(row);
    }
    // Centred in the strip below the rows: 370 high in 440, with 35 free above and below.
    UIItemBank = track.Add<BattlePass::UIItemBank>("Bank", {1020, kBankHeight - 70}).Bottom(kBankHeight / 2);
}

}  // namespace Nimbrel::Reward::BattlePass

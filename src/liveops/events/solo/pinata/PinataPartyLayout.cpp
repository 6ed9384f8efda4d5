/*
 * Builds the nodes of the lobby button, the event screen and the claim popup, and stores in
 * members those that the logic changes later. Parts that stand in for each other share a place,
 * and the Init methods and the break routine choose which is shown. The screen and the popup take
 * their pictures from one function, so a milestone has the same pinata in both.
 */
#include "engine/render/ParticleSystem.h"
#include "liveops/events/solo/SoloParts.h"
#include "liveops/events/solo/pinata/PinataParty.h"
#include "ui/effects/TapHammer.h"

namespace Nimbrel::Event::Solo {
namespace {

constexpr char kCandy[] = "pinata/candy_pink";
constexpr const char* kPinatas[] = {"pinata/donkey_pink", "pinata/star_blue",     "pinata/donkey_green",
                                    "pinata/star_red",    "pinata/donkey_purple", "pinata/star_gold"};
constexpr float kTrackWidth = 770;
constexpr int kSlotsInRow = 6;

// Gives one picture for each milestone, so callers can index the result by milestone. The list of
// six repeats when there are more: milestone 7 gets picture 7 % 6 = 1, the same as milestone 1.
std::vector<Sprite> PinataPictures(const EventSoloData& data) {
    std::vector<Sprite> pictures;
    for (size_t i = 0; i < data.Milestones.size(); ++i) pictures.emplace_back(kPinatas[i % std::size(kPinatas)]);
    return pictures;
}

// It hangs from the middle of its top edge, at that height.
kit::Item<Image> AddPinata(const kit::Box& parent, float side, float hookY) {
    const auto pinata = parent.Icon(kPinatas[0], side).At(0, hookY);
    // Oscillation turns the node about its pivot, so with the pivot on the top edge the pinata
    // swings from its hook and does not spin about its middle.
    pinata.GetNode().SetPivot({0.5f, 1});
    pinata.GetNode().Add<Oscillation>();
    return pinata;
}

// Appends to `slots`, each slot popping in 0.1 s after the one before. Six are made whatever the
// reward, and FillSlots hides those not needed. The bottom row needs all six as well, since with
// six gifts it shows gifts 3 to 5 in its own slots 3 to 5.
Ref<Node> AddGiftRow(const kit::Box& parent, float y, std::vector<Ref<UiChestItem>>& slots) {
    const auto row = parent.Row(30).At(0, y);
    for (int i = 0; i < kSlotsInRow; ++i) slots.push_back(row.Add<UiChestItem>("Gift", {280, 320}).PopIn(0.1f * i));
    return row;
}

}  // namespace

void ButtonPinataParty::Build() {
    const kit::Box box(*this);
    const auto button = box.FeatureButton("m_button", {.icon = kPinatas[0], .colour = kit::Blue}).Top(100);
    m_button = button;
    txtTimeLeft = button->label;
    notification = button->dot;
    const auto bar = box.Bar({.size = {156, 46}, .colour = kit::Pink}).Bottom(26, 8);
    currentMilestoneProgress = bar;
    txtCurrentProgress = bar->label;
    imgEarnObject = box.Icon(kCandy, 72).BottomLeft(8, 28);
    // Stays hidden until ScaleIconX2Candy turns it on.
    iconX2Candy = button.Badge("x2", kit::Orange, Vec2(64)).TopLeft(14, 14).Hidden();
}

void UIPinataParty::Build() {
    const auto stage = kit::Overlay(*this, {.backdrop = kit::Piece("backdrop", kit::Teal)});
    stage.Rays(1300).At(0, 290);
    stage.Image("pinata/bunting").At(0, 590);
    // Must be filled before InitPinata runs, which takes the length of this list as the number of
    // pinatas.
    PinataSprites = PinataPictures(EventSoloData);
    PinataImg = AddPinata(stage, 760, 750);
    trophy_ = stage.Icon("icons/trophy", 480).At(0, 260).Bob();
    stage.Sparkles({900, 600}).At(0, 280);
    stage.Ribbon("Pinata/Title", 860, kit::Pink).At(0, 780);
    btnExit = stage.CloseButton("btnExit").At(460, 870);
    txtTimeLeft = stage.Timer().At(0, -50);

    const auto card = stage.Frame({1000, 560}).At(0, -390);
    const auto mission = card.Row(20).Top(130);
    txtMission = mission.Text({}, {.size = 48, .width = 680, .lines = 2});
    currentMilestonePrize = mission.Add<ItemChallengePrize>("Prize", {140, 146});
    BuildTrack(card);
    btnPlay = stage.Button("btnPlay", {.label = "Common/Play"}).At(0, -790);
    // In the same spot as btnPlay, since InitButton shows at most one of the two.
    btnClaim = stage.Button("btnClaim", {.label = "Pinata/Break", .colour = kit::Orange}).At(0, -790).Pulse(0.03f);
}

void UIPinataParty::BuildTrack(const kit::Box& card) {
    const auto track = card.Group("Track", {kTrackWidth, 1}).Bottom(150, -6);
    imgProgress = AddFilledBar(track, {kTrackWidth, 52}, kit::Pink);
    track.Icon(kCandy, 110).Left(0);
    const int count = EventSoloData.MilestoneCount();
    // A marker stands at the end of its milestone's part, hence i + 1. With 5 milestones on the
    // 770 wide track the first is at 154 and the last at 770, the places the plain bar value
    // reaches when those milestones are full.
    for (int i = 0; i < count; ++i)
        Milestones.push_back(track.Add<ItemMilestone>("Milestone", Vec2(1), ItemMilestone::Look::Marker)
                                 .Left(kTrackWidth * ShareOf(i + 1, count)));
}

void PopupClaimPinata::Build() {
    const auto stage = kit::Overlay(*this, {.backdrop = kit::Piece("backdrop", kit::Purple)});
    stage.Rays(1400).At(0, 100);
    stage.Image("pinata/bunting").At(0, 590);

    // What is built in this group disappears with initGo when the pinata breaks. The hammer and
    // the claim button belong to the stage itself, so Init and Break have to switch them one by
    // one.
    const auto intact = stage.Group("Intact");
    initGo = intact;
    pinataSprites = PinataPictures(data);
    pinataIcon = AddPinata(intact, 980, 750);
    btnTapPiggyBank = intact.BareButton("btnTapPiggyBank", Vec2(860)).At(0, 150);
    txtTap = intact.Label("Pinata/TapToBreak", {.size = 68, .width = 900}).At(0, -440).Pulse();

    const auto result = stage.Group("Result");
    resultGo = result;
    result.Glow(1100).At(0, 100);
    result.Image("pinata/heap").At(0, -400).PopIn();
    layoutTop = AddGiftRow(result, 280, itemsTop);
    layoutBottom = AddGiftRow(result, -80, itemsBot);
    // Halfway between the other two rows, because SetLayout shows either this row or those two.
    layoutMiddle = AddGiftRow(result, 100, itemsMid);

    stage.Ribbon("Pinata/Title", 860, kit::Pink).At(0, 780);
    bursts_ = {stage.Burst(kCandy).At(0, 150), stage.Burst("pinata/candy_gold").At(0, 150), stage.Confetti()};
    hammer = stage.Add<TapHammer>("Hammer", Vec2(1));
    btnClaim = stage.Button("btnClaim", {.label = "Common/Claim"}).At(0, -700).PopIn();
}

}  // namespace Nimbrel::Event::Solo

/*
 * Presents a gained item: Init picks the picture and the texts, Show pops the content up and
 * closes it again after a while, and PlayAnimation sends a copy of the picture to a target. Show
 * cancels the tweens of the previous showing on opening and closing alike, so no timer carries
 * over. The flying copy belongs to the popup's parent, so it can go on when the popup closes.
 */
#include "board/intro/PopupIntro.h"

#include "board/boosters/BoosterLook.h"
#include "core/flow/GameManager.h"
#include "progress/catalog/DataTexture.h"
#include "progress/rewards/EnumUti.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {

constexpr float kPopSeconds = 0.6f;
constexpr float kExitDelay = 0.2f;
constexpr float kShownSeconds = 2;
constexpr float kFlySeconds = 1;
constexpr float kLandedSeconds = 0.2f;
const Vec2 kLandedSize{160, 160};

}  // namespace

void PopupIntro::OnCreate() {
    btnExit->OnClick(this, &PopupIntro::OnClickBtnBack);
}

// A type outside these branches changes nothing.
void PopupIntro::Init(TypeGift type) {
    using enum TypeGift;
    if (type == PIGGY_BANK) {
        Fill("Piggy Bank", LocalizationHelper::Format("PopupIntro/Unlock", "Piggy Bank"),
             DataTexture::Get().IconPiggyBank);
    } else if (type == AUTO_BREAK_OFF) {
        Fill("Free Hammer", "Wood Whack", BoosterLook::Icon(Booster::BreakOff));
    } else if (type == REMOVEPIN || type == REPLAY || type == UNDO || type == ADDHOLE || type == BREAK_OFF) {
        // GiftToBooster must have a booster for each of the five types listed above.
        const Booster booster = *EnumUti::GiftToBooster(type);
        Fill(BoosterLook::Name(booster), LocalizationHelper::LocalizedString("PopupIntro/UnlockNewBooster"),
             BoosterLook::Icon(booster));
    }
}

void PopupIntro::Fill(const std::string& name, const std::string& title, const Sprite& picture) {
    txtBoosterName->SetText(name);
    txtTitle->SetText(title);
    icon->SetSprite(picture);
}

void PopupIntro::Show(bool isShown, bool isHideMain) {
    entrance_.Kill();
    // When a tap closes the popup early, the old two-second timer would otherwise cut the next
    // showing short.
    autoClose.Kill();
    UICanvas::Show(isShown, isHideMain);
    const GameManager& game = *GameManager::Instance();
    // Closing brings the pause button back just in play, not in the lobby, for example.
    game.uiController->PauseButton->SetActive(!isShown && game.CurrentGameState() == GameState::IN_GAME);
    if (!isShown) return;

    // PlayAnimation may have hidden it in the previous showing.
    icon->SetActive(true);
    btnExit->SetActive(false);
    txtBoosterName->SetActive(false);
    rectParent->SetLocalScale(0.f);
    // The name appears at 0.6 seconds and the exit button at 0.6 + 0.2 = 0.8, well before
    // autoClose at 2 seconds.
    entrance_ = Tweens::Sequence(this)
                    .Unscaled()
                    .Append(Tweens::Scale(*rectParent, 1.f, kPopSeconds).SetEase(Ease::OutBack))
                    .AppendCallback([this] { txtBoosterName->SetActive(true); })
                    .AppendInterval(kExitDelay)
                    .AppendCallback([this] { btnExit->SetActive(true); });
    autoClose = Tweens::DelayedCall(this, kShownSeconds, [this] { OnBackPressed(); });
}

void PopupIntro::OnClickBtnBack() {
    OnBackPressed();
}

void PopupIntro::PlayAnimation(const Node& target) {
    if (!IsShow()) return;
    // Beside the popup, which closes before the copy has landed.
    Node& copy = kit::Box(*this, *GetNode().Parent()).Icon(icon->GetSprite(), icon->GetNode().Size().x).GetNode();
    copy.SetPosition(icon->GetNode().Position());
    // Hidden once the copy has taken over its sprite, size and position, so that the picture
    // itself seems to fly off.
    icon->SetActive(false);
    // The copy shrinks and travels over the same second, then rests on the target for 0.2 seconds
    // before it is destroyed.
    Tweens::SizeDelta(copy, kLandedSize, kFlySeconds);
    Tweens::Move(copy, target.Position(), kFlySeconds).OnComplete([&copy] {
        Tweens::DelayedCall(copy, kLandedSeconds, [&copy] { copy.Destroy(); });
    });
}

/*
 * Builds and runs the wheel, its blinking lights and the lobby button that leads to it. The disc
 * carries its slots as children, so turning the one node moves the prizes too, while the rim,
 * lights and pointer stay still. The lobby button takes its numbers from CurrentProgress, which a
 * derived class supplies, and a click either opens the wheel or flashes the message about the
 * stages left.
 */
#include "liveops/rewards/lucky_wheel/WheelParts.h"

#include "core/config/Constants.h"
#include "core/flow/GameManager.h"
#include "monetisation/analytics/Analytics.h"
#include "ui/effects/SpeechBubble.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"
#include "ui/shell/UiController.h"

namespace {

constexpr int kLights = 18;
constexpr float kLightRadius = 402;
constexpr float kPrizeRadius = 240;
constexpr int kMessageTotal = 10;

// Clockwise from the top.
Vec2 OnCircle(float degrees, float radius) {
    // Sine gives x and cosine gives y, which puts 0 degrees at the top: 90 degrees at a radius of
    // 240 is (240, 0), on the right.
    return radius * Vec2(std::sin(glm::radians(degrees)), std::cos(glm::radians(degrees)));
}

}  // namespace

void LEDLuckyWheel::Build() {
    for (int i = 0; i < kLights; ++i) {
        // The half step leaves the very top free: the lights stand 20 degrees apart, the first at
        // 10 and the last at 350.
        const Vec2 place = OnCircle((i + 0.5f) * 360 / kLights, kLightRadius);
        const auto socket = kit::Box(*this).Image("wheel/bulb_off").At(place.x, place.y);
        (i % 2 == 1 ? ledsOdd : ledsEven).push_back(socket.Image("wheel/bulb_on"));
    }
}

void LEDLuckyWheel::Blink(bool together) {
    const auto light = [this, together](bool odd) {
        for (const auto& led : ledsOdd) led->SetActive(odd);
        // When together is true the even lights copy the odd ones; when it is false they do the
        // opposite.
        for (const auto& led : ledsEven) led->SetActive(odd == together);
    };
    // The old loop has to end first, or two loops would go on setting the same lights.
    sequence.Kill();
    light(true);
    sequence = Tweens::Sequence(this).Loops(Tween::kForever).Unscaled();
    for (const bool odd : {false, true}) sequence.AppendInterval(timeBlink).AppendCallback([=] { light(odd); });
}

void PrizeWheel::Build() {
    const kit::Box box(*this);
    box.Image("wheel/stand").At(0, -410);
    const auto disc = box.Image(disc_);
    wheel = disc;
    for (int i = 0; i < NUMBER_PIECE_OF_WHEEL; ++i) {
        const float degrees = static_cast<float>(i * kSlotDegrees);
        const Vec2 place = OnCircle(degrees, kPrizeRadius);
        // The slot leans by its own angle, so its prize stands upright once the disc has brought
        // it to the top.
        slots.push_back(disc.Group("Slot", {180, 190}).At(place.x, place.y).Rotate(-degrees));
    }
    box.Image(rim_);
    ledControl = box.Add<LEDLuckyWheel>("Lights");
    const auto pin = box.Group("Pointer", {1, 1}).At(0, 440);
    pin.Image("wheel/pointer").At(0, -26);
    cursor = pin;
}

Vec3 PrizeWheel::CalculateAngle(int slot, int turns) {
    // Slot 2 after 3 turns gives -60 * 4 - 1080 = -1320, which rests at the same place as +120 and
    // so undoes the slot's 120 degrees clockwise. Slot 0 gets one whole turn more than asked.
    return {0, 0, -kSlotDegrees * (NUMBER_PIECE_OF_WHEEL - slot) - turns * 360};
}

Tween PrizeWheel::TurnTo(Vec3 angles, float seconds) {
    return Tweens::LocalRotate(*wheel, angles, seconds, RotateMode::Beyond360).Unscaled();
}

void LuckyWheelMessage::Build() {
    lockMessage = kit::Box(*this).Add<SpeechBubble>("Bubble", {1, 1}, Vec2(440, 160), Vec2(246, 0));
    txtMessage = kit::Box(*this, lockMessage->Body(), kit::Cream).Text({}, {.size = 40, .width = 390, .lines = 2});
}

void LuckyWheelMessage::Init(int stepWheel) {
    lockMessage->Hide();
    // From ten stages on, the bubble just stays hidden. At 9, one is left and the singular text is
    // used; at 7, the other text says 3.
    if (stepWheel >= kMessageTotal) return;
    const int64_t left = int64_t{kMessageTotal} - stepWheel;
    txtMessage->SetText(LocalizationHelper::Format(left < 2 ? "Wheel/OneMore" : "Wheel/SomeMore", left));
    lockMessage->Flash();
}

void WheelButton::Build() {
    const kit::Box box(*this);
    const auto button = box.FeatureButton("btnSpin", {.icon = "wheel/icon_halloween", .colour = kit::Blue});
    btnSpin = button;
    imgFrame = button->icon;
    notification = button->dot;
    // The count stands above a slim bar: on the bar, the end of the fill ran into its digits.
    const auto plate = button.Pill({172, 72}, kit::Dark(kit::Navy)).Bottom(36);
    txtSpinStep = plate.Text({}, {.size = 31, .width = 150, .plain = true}).Top(23);
    const auto bar = plate.Bar({.size = {148, 24}, .track = kit::Mid(kit::Navy)}).Bottom(16);
    imgSpinStep = bar;
    fillSprite = {kit::Piece("bar", kit::Orange), kit::Piece("bar", kit::Green)};
    message = box.Add<LuckyWheelMessage>("Message", {1, 1}).Right(-4, 10);
}

void WheelButton::Start() {
    btnSpin->OnClick(this, &WheelButton::OnClickBtnSpin);
}

void WheelButton::Refresh(bool isUnlocked) {
    SetActive(isUnlocked);
    if (!isUnlocked) return;
    SpriteSelection();
    const auto [step, total] = CurrentProgress();
    const bool isDue = step >= total;
    txtSpinStep->SetText(fmt::format("{0}/{1}", step, total));
    // Step 3 of 10 fills 0.3 of the bar, and 12 of 10 fills it exactly. The max keeps the divisor
    // above zero.
    imgSpinStep->SetFillAmount(isDue ? 1 : static_cast<float>(step) / std::max(total, 1));
    // The flag serves as the index: 0 is the orange bar, 1 the green one.
    imgSpinStep->SetSprite(fillSprite[isDue]);
    notification->SetActive(isDue);
}

void WheelButton::SpriteSelection() {
    if (!Constants::ACTIVATE_EVENTS_HALLOWEEN()) imgFrame->SetSprite(defaultFrame);
}

void WheelButton::OnClickBtnSpin() {
    // Progress is read again at the click, so the choice does not depend on when Refresh last ran.
    const auto [step, total] = CurrentProgress();
    if (step < total) return message->Init(step);
    Analytics::LogEventTabButton("lobby_luckywheel");
    GameManager::Instance()->uiController->OpenLuckyWheel();
}

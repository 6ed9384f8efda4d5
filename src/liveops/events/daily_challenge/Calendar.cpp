/*
 * Lays out the current month as a grid of day cells and reports which one is tapped. Build creates
 * all the cells once; Init then places those the month needs, hides the rest and gives each its
 * day and state. A tap only emits Chosen: the cell does not select itself, and the listener has to
 * deselect the former one.
 */
#include "liveops/events/daily_challenge/Calendar.h"

#include "liveops/events/daily_challenge/DailyChallengeHelper.h"
#include "ui/kit/Kit.h"
#include "ui/localization/LocalizationHelper.h"

namespace Nimbrel::Challenge::Monthly {
namespace {

constexpr const char* kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
constexpr const char* kWeekdays[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr int kWeek = 7;

constexpr Vec2 kCellSize{116, 108};
constexpr float kColumnStep = 126;
constexpr float kWeekdaysDown = 122;
// The weeks share this band of the frame, however many the month has.
constexpr float kWeeksDown = 152;
constexpr float kWeeksHeight = 648;

constexpr Color notFocusColor = kit::kBrownInk;
constexpr Color futureDayColor = Color::Hex(0xcdb08a);

enum DayLook { kPast, kToday, kFuture, kSelected };
// Indexed by DayLook, so both must keep the same order.
constexpr const char* DaySprites[] = {"challenge/day_past", "challenge/day_blue", "challenge/day_future",
                                      "challenge/day_orange"};

// Measured from the middle column: cell 0 is at -378, cell 3 at 0 and cell 9, in the second week,
// at -126.
float ColumnX(int cell) {
    const int fromMiddle = cell % kWeek - kWeek / 2;
    return fromMiddle * kColumnStep;
}

}  // namespace

std::string MonthTitle(DateTime date) {
    const std::string month = LocalizationHelper::LocalizedString(std::string("Daily/") + kMonths[date.Month() - 1]);
    return LocalizationHelper::Format("Daily/Month", date.Year(), month);
}

void DayButton::Build() {
    const auto button = kit::Box(*this, kit::Cream).BareButton("m_button");
    m_button = button;
    slab_ = button.Image(DaySprites[kPast], kCellSize);
    m_text = button.Text({}, {.size = 50, .plain = true}).At(0, 5);
    imgDone = button.Icon("icons/check", 96).At(0, 4);
    // The day and state are read at the tap, so one handler serves whatever Init sets later.
    m_button->OnClick(this, [this] { Chosen.Emit(id, isToday); });
}

void DayButton::Init(int day, DayState state) {
    id = day;
    isToday = state;
    // The cell counts days from 0, the helper from 1.
    const bool isDone = DailyChallengeHelper::CheckCompleteDay(id + 1);
    m_text->SetText(std::to_string(id + 1));
    m_text->SetActive(!isDone);
    imgDone->SetActive(isDone);
    // Past days that are not done can still be chosen.
    m_button->SetInteractable(state != DayState::Future && !isDone);
    SelectDay(false);
}

// Lasts until the next Init, which sets the button again.
void DayButton::Close() {
    m_button->SetInteractable(false);
}

void DayButton::SelectDay(bool isSelect) {
    const auto show = [this](DayLook look, Color ink) {
        slab_->SetSprite(DaySprites[look]);
        m_text->SetColour(ink);
    };
    // Selection hides the state's look without changing the state, so deselecting can restore it.
    if (isSelect) return show(kSelected, Color::White());
    switch (isToday) {
        case DayState::Past: return show(kPast, notFocusColor);
        case DayState::Today: return show(kToday, Color::White());
        case DayState::Future: return show(kFuture, futureDayColor);
    }
}

void Calendar::Build() {
    const auto frame = kit::Box(*this).Frame(kSize);
    textMonth = frame.Ribbon({}, 760).Top(14);
    for (int day = 0; day < kWeek; ++day) {
        frame.Label(std::string("Daily/") + kWeekdays[day], {.size = 34, .width = kCellSize.x, .colour = kit::kSoftInk})
            .Top(kWeekdaysDown, ColumnX(day));
    }
    for (auto& button : buttons) button = frame.Add<DayButton>("Day", kCellSize).Top(0);
}

void Calendar::Init() {
    const DateTime now = DateTime::Now();
    textMonth->SetText(MonthTitle(now));
    const int first = static_cast<int>(DateTime(now.Year(), now.Month(), 1).DayOfWeek());
    const int dayCount = DateTime::DaysInMonth(now.Year(), now.Month());
    // Rounded up to whole weeks. A month of 31 days that starts on a Friday gives (5 + 31 + 6) / 7
    // = 6 rows of 108, just the height of a cell; 28 days from a Sunday give 4 rows of 162.
    const int weeks = (first + dayCount + kWeek - 1) / kWeek;
    const float rowStep = kWeeksHeight / weeks;

    // Refilled in cell order, so that Days[i] is day i + 1.
    Days.clear();
    for (int cell = 0; cell < std::ssize(buttons); ++cell) {
        DayButton& button = *buttons[cell];
        const int day = cell - first;
        button.SetActive(day >= 0 && day < dayCount);
        if (!button.ActiveSelf()) continue;
        const int week = cell / kWeek;
        // Down is negative, and the half step puts the cell in the middle of its row.
        button.GetNode().SetAnchoredPosition({ColumnX(cell), -kWeeksDown - rowStep * (week + 0.5f)});
        // On the 10th, day 8 gives -1 (Past), day 9 gives 0 (Today) and day 20 gives 11, clamped
        // to 1 (Future).
        button.Init(day, static_cast<DayState>(std::clamp(day + 1 - now.Day(), -1, 1)));
        Days.push_back(button);
    }
}

}  // namespace Nimbrel::Challenge::Monthly

// The month grid of the daily challenge, and its cells.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/DateTime.h"

class Button;
class Image;
class Text;

namespace Nimbrel::Challenge::Monthly {

enum class DayState { Past = -1, Today, Future };

// The year and the month's name, in the player's language.
std::string MonthTitle(DateTime date);

class DayButton : public Component {
public:
    // With the day, from 0, and its state.
    Event<int, DayState> Chosen;

    void Init(int day, DayState state);
    void SelectDay(bool isSelect);
    void SetAllDone() { SelectDay(false); }
    // Not to be chosen, while no day of the month can be played.
    void Close();

private:
    void Build() override;

    Ref<Button> m_button;
    Ref<Text> m_text;
    Ref<Image> slab_;
    Ref<Node> imgDone;
    int id = 0;
    DayState isToday = DayState::Future;
};

class Calendar : public Component {
public:
    static constexpr Vec2 kSize{1000, 860};

    void Init();

    // Six weeks, each from its Sunday.
    std::array<Ref<DayButton>, 42> buttons;
    // The cells of this month's days.
    std::vector<Ref<DayButton>> Days;

private:
    void Build() override;

    Ref<Text> textMonth;
};

}  // namespace Nimbrel::Challenge::Monthly

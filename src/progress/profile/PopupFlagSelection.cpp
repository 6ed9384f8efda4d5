/*
 * Runs the flag grid: one button per flag is made in OnCreate, and scrolling switches on only
 * those near the view. Update turns the scroll position into the index of the first visible flag
 * and calls InitFlags when it changes. SelectFlag moves the tick and keeps the choice in
 * currentFlag.
 */
#include "progress/profile/PopupFlagSelection.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Log.h"
#include "progress/catalog/FlagData.h"
#include "progress/profile/ProfileHelper.h"

void FlagButton::Init(int country) {
    SetActive(true);
    flag_->SetSprite(FlagData::Get().flags[country]);
}

void PopupFlagSelection::OnCreate() {
    // Has to come before the loop below, which binds the buttons made here.
    BuildFlags();
    btnClose->OnClick(this, &PopupFlagSelection::OnBackPressed);
    for (int i = 0; i < std::ssize(flagButtons); ++i)
        flagButtons[i]->m_button->OnClick(this, [this, i] { SelectFlag(i); });
}

void PopupFlagSelection::Show(bool isShown, bool isHideMain) {
    UICanvas::Show(isShown, isHideMain);
    if (!isShown) return;
    scrollRect->SetNormalizedPosition(1);
    SelectFlag(ProfileHelper::GetPlayerCountry());
    // Called directly, since Update acts only on a change and firstIndex may already be 0.
    InitFlags(0);
}

void PopupFlagSelection::Update() {
    // Position 1 is the top. With 50 flags there are 13 rows, 6 of them beyond the view; halfway
    // down gives row 3, so index 12.
    const int index = RoundToInt((Rows() - kRowsInView) * Clamp01(1 - scrollRect->NormalizedPosition())) * kColumns;
    if (index == firstIndex) return;
    InitFlags(index);
    Log::Debug("First index {0}", firstIndex);
}

void PopupFlagSelection::InitFlags(int index) {
    firstIndex = index;
    for (int i = 0; i < std::ssize(flagButtons); ++i) {
        // The view's seven rows and one more on either side: index 12 activates flags 8 to 43.
        if (i >= index - kColumns && i < index + (kRowsInView + 1) * kColumns) {
            flagButtons[i]->Init(i);
        } else {
            flagButtons[i]->SetActive(false);
        }
    }
}

void PopupFlagSelection::SelectFlag(int flag) {
    // Cleared first, so that choosing the current flag again leaves it ticked.
    flagButtons[currentFlag]->SetTick(false);
    flagButtons[flag]->SetTick(true);
    currentFlag = flag;
    txtCountry_->SetText(FlagData::Get().NameOf(flag));
}

int PopupFlagSelection::Rows() const {
    // Rounds up, so that a last row that is not full counts: 50 flags make 13 rows.
    return (static_cast<int>(FlagData::Get().flags.size()) + kColumns - 1) / kColumns;
}

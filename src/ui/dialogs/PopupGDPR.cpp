/*
 * Stores separately that the question was shown and how it was answered.
 */
#include "ui/dialogs/PopupGDPR.h"

#include "platform/Prefs.h"

namespace {

constexpr char kShownKey[] = "showGDPR";
constexpr char kAnswerKey[] = "agreeGDPR";
constexpr int kAgreed = 1;
constexpr int kDeclined = 2;

}  // namespace

bool PopupGDPR::IsChecked() {
    if (Prefs::GetBool(kShownKey)) return true;
    // Saved before the popup opens, so leaving without an answer still counts as asked.
    Prefs::SetBool(kShownKey, true);
    Show(true);
    return false;
}

void PopupGDPR::OnClickAgree() {
    Prefs::SetInt(kAnswerKey, kAgreed);
    Show(false);
}

void PopupGDPR::OnClikNoAgree() {
    Prefs::SetInt(kAnswerKey, kDeclined);
    Show(false);
}

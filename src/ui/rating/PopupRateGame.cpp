/*
 * Asks the player for a star rating and passes a full score on to the store's review flow.
 * Choosing a star swaps the refusal button for the confirm button; Confirm then either hides the
 * popup or starts RequestForReview, where store callbacks fill answer_ and the routine waits on
 * it.
 */
#include "ui/rating/PopupRateGame.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/services/Services.h"
#include "ui/dialogs/WaitingCanvas.h"

namespace {

constexpr float kStoreTimeout = 15;

}  // namespace

void PopupRateGame::OnAwake() {
    btnConfirm->OnClick(this, &PopupRateGame::Confirm);
    btnNoThanks->OnClick(this, &PopupRateGame::Hide);
    // Keeps the popup open if Show was called before this ran.
    if (!isShow) Hide();
}

void PopupRateGame::Start() {
    for (int i = 0; i < kMostStars; ++i) listBtnStar[i]->OnClick(this, [this, i] { OnClickStar(i + 1); });
}

void PopupRateGame::Show() {
    isShow = true;
    SetActive(true);
    btnConfirm->SetActive(false);
    btnNoThanks->SetActive(true);
}

void PopupRateGame::Hide() {
    SetActive(false);
}

void PopupRateGame::OnClickStar(int index) {
    star = index;
    // Stars count from 1 and the list from 0: a score of 3 fills images 0, 1 and 2.
    for (int i = 0; i < kMostStars; ++i) listImgStar[i]->SetSprite(i < star ? "icons/star" : "icons/star_empty");
    btnConfirm->SetActive(true);
    btnNoThanks->SetActive(false);
}

void PopupRateGame::Confirm() {
    // Stored for any score, before the store has answered.
    Prefs::SetBool(kRatedKey, true);
    if (star == kMostStars)
        StartRoutine(RequestForReview());
    else
        Hide();
}

Routine PopupRateGame::RequestForReview() {
    WaitingCanvas::Instance()->Show("", {}, kStoreTimeout);
    answer_.reset();
    Services::Review().RequestFlow(Callback<ReviewError, ReviewInfo>(this, [this](ReviewError error, ReviewInfo info) {
        answer_ = error;
        _playReviewInfo = info;
    }));
    co_await Until([this] { return answer_.has_value(); });

    if (answer_ == ReviewError::NoError) {
        // Without this the first request's answer would end the second wait at once.
        answer_.reset();
        Services::Review().LaunchFlow(std::exchange(_playReviewInfo, {}),
                                      Callback<ReviewError>(this, [this](ReviewError error) { answer_ = error; }));
        co_await Until([this] { return answer_.has_value(); });
    }
    if (answer_ != ReviewError::NoError) Log::Debug("{}", EnumName(*answer_));
    WaitingCanvas::Instance()->Hide();
    Hide();
}

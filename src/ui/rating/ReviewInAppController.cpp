/*
 * Requests a review flow and, if that succeeds, launches it with the info it returned; otherwise
 * the caller's action runs.
 */
#include "ui/rating/ReviewInAppController.h"

#include "platform/Log.h"
#include "platform/services/Services.h"

void ReviewInAppController::ShowReview(Callback<> actionErorr) {
    Services::Review().RequestFlow(Callback<ReviewError, ReviewInfo>(
        this, [actionErorr](ReviewError error, ReviewInfo info) { Complete(error, info, actionErorr); }));
}

void ReviewInAppController::Complete(ReviewError error, ReviewInfo info, const Callback<>& actionErorr) {
    if (error == ReviewError::NoError) {
        // The launch result is dropped, so only a refused request reaches actionErorr.
        Services::Review().LaunchFlow(info, [](ReviewError) {});
        return;
    }
    actionErorr();
    Log::Debug("Erro Review Inapp {}", EnumName(error));
}

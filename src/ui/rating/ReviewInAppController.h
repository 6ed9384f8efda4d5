// Opens the store's review form directly, with no question of the game's own before it.
#pragma once

#include "engine/scene/Component.h"
#include "platform/services/ReviewService.h"

class ReviewInAppController : public Component {
public:
    // The action runs when the store refuses the request.
    void ShowReview(Callback<> actionErorr);

private:
    static void Complete(ReviewError error, ReviewInfo info, const Callback<>& actionErorr);
};

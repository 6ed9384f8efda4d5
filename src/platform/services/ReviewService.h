// The store's own rating form. The game never learns what the player answered.
#pragma once

#include <functional>
#include <string>

#include "platform/NamedEnum.h"

NAMED_ENUM(ReviewError, NoError, ErrorRequestingFlow, ErrorLaunchingFlow);

// Good for one launch of the form.
struct ReviewInfo {
    int token = 0;
};

class ReviewService {
public:
    virtual ~ReviewService() = default;

    virtual void RequestFlow(std::function<void(ReviewError, ReviewInfo)> done) = 0;
    // `done` runs when the form has closed, or when the store chose to show none.
    virtual void LaunchFlow(ReviewInfo info, std::function<void(ReviewError)> done) = 0;
};

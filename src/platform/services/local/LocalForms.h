// The stand-ins for consent and for the store's review: each a small form, whose answer is remembered.
#pragma once

#include "platform/services/ConsentService.h"
#include "platform/services/ReviewService.h"

namespace platform {

class Switches;

class LocalConsent final : public ConsentService {
public:
    // With nobody to ask, consent is given unless the switch says otherwise.
    LocalConsent(const Switches& switches, bool attended) : switches_(switches), attended_(attended) {}

    ConsentStatus Status() const override;
    void UpdateInformation(bool underAgeOfConsent, Handler done) override;
    void ShowFormIfRequired(Handler dismissed) override;

    bool IsFormOpen() const { return formOpen_; }
    void Answer(bool accepted);

private:
    const Switches& switches_;
    bool attended_;
    bool formOpen_ = false;
    Handler dismissed_;
};

class LocalReview final : public ReviewService {
public:
    explicit LocalReview(const Switches& switches) : switches_(switches) {}

    void RequestFlow(std::function<void(ReviewError, ReviewInfo)> done) override;
    void LaunchFlow(ReviewInfo info, std::function<void(ReviewError)> done) override;

    bool IsFormOpen() const { return formOpen_; }
    // 0 for no rating. After a rating the form is not shown again.
    void Answer(int stars);

private:
    const Switches& switches_;
    int token_ = 0;
    bool formOpen_ = false;
    std::function<void(ReviewError)> closed_;
};

}  // namespace platform

// Asks the player, once, whether ads may be shown.
#pragma once

#include <functional>
#include <string>

#include "platform/NamedEnum.h"

NAMED_ENUM(ConsentStatus, Unknown, Accepted, Refused);

class ConsentService {
public:
    // `error` is empty on success.
    using Handler = std::function<void(const std::string& error)>;

    virtual ~ConsentService() = default;

    virtual ConsentStatus Status() const = 0;
    virtual void UpdateInformation(bool underAgeOfConsent, Handler done) = 0;
    // `dismissed` also runs when no form is needed.
    virtual void ShowFormIfRequired(Handler dismissed) = 0;

    bool CanRequestAds() const { return Status() != ConsentStatus::Refused; }
};

/*
 * Runs two forms by the same pattern: a request either gets its answer in a later frame or opens
 * the form and keeps the handler, and Answer then closes the form and releases that handler.
 * Switches can force an outcome before stored state is looked at. Answers are kept in Prefs, so a
 * later run finds them.
 */
#include "platform/services/local/LocalForms.h"

#include "platform/Prefs.h"
#include "platform/services/local/Answer.h"
#include "platform/services/local/Switches.h"

namespace platform {
namespace {

constexpr char kConsentKey[] = "StandIn.Consent";
constexpr char kRatingKey[] = "StandIn.Rating";

}  // namespace

ConsentStatus LocalConsent::Status() const {
    if (switches_.Is("consent", "refuse")) return ConsentStatus::Refused;
    if (switches_.Is("consent", "accept")) return ConsentStatus::Accepted;
    // A stored answer wins over this; only without one does an unattended run with no switch value
    // count as accepted.
    const bool assumed = !attended_ && switches_.Value("consent").IsNull();
    return ParseEnum<ConsentStatus>(Prefs::GetString(kConsentKey))
        .value_or(assumed ? ConsentStatus::Accepted : ConsentStatus::Unknown);
}

void LocalConsent::UpdateInformation(bool, Handler done) {
    AnswerLater(std::move(done), std::string(switches_.Is("consent", "error") ? "the update is switched to fail" : ""));
}

void LocalConsent::ShowFormIfRequired(Handler dismissed) {
    if (switches_.Is("consent", "form_error")) return AnswerLater(dismissed, "the form is switched to fail");
    if (Status() != ConsentStatus::Unknown) return AnswerLater(dismissed, "");
    formOpen_ = true;
    dismissed_ = std::move(dismissed);
}

void LocalConsent::Answer(bool accepted) {
    if (!std::exchange(formOpen_, false)) return;
    Prefs::SetString(kConsentKey, EnumName(accepted ? ConsentStatus::Accepted : ConsentStatus::Refused));
    AnswerLater(std::exchange(dismissed_, {}), "");
}

void LocalReview::RequestFlow(std::function<void(ReviewError, ReviewInfo)> done) {
    if (!switches_.IsOn("review") || !switches_.IsOn("online")) {
        return AnswerLater(done, ReviewError::ErrorRequestingFlow, ReviewInfo());
    }
    AnswerLater(done, ReviewError::NoError, ReviewInfo{++token_});
}

void LocalReview::LaunchFlow(ReviewInfo info, std::function<void(ReviewError)> done) {
    // `token_` starts at 0 too, so a default ReviewInfo would match without the first test. A
    // request that yields 1 can launch once: the increment below makes it 2, and 1 no longer fits.
    if (info.token == 0 || info.token != token_ || formOpen_ || switches_.Is("review", "launch_fails")) {
        return AnswerLater(done, ReviewError::ErrorLaunchingFlow);
    }
    ++token_;
    if (Prefs::HasKey(kRatingKey)) return AnswerLater(done, ReviewError::NoError);
    formOpen_ = true;
    closed_ = std::move(done);
}

void LocalReview::Answer(int stars) {
    if (!std::exchange(formOpen_, false)) return;
    // Closing without stars stores nothing, so a later launch can open the form again.
    if (stars > 0) Prefs::SetInt(kRatingKey, stars);
    AnswerLater(std::exchange(closed_, {}), ReviewError::NoError);
}

}  // namespace platform

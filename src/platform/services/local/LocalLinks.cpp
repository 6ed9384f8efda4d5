/*
 * Sends links out after a check of their scheme, and brings them in through one handler; links
 * that arrive before Listen queue up and are delivered once it is called.
 */
#include "platform/services/local/LocalLinks.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/services/local/Answer.h"
#include "platform/services/local/Journal.h"

namespace platform {
namespace {

bool IsOpenable(const std::string& link) {
    const std::string lower = Strings::ToLower(link);
    const auto schemes = {"http://", "https://", "market://", "mailto:"};
    // The unsigned char matters: as signed chars, the bytes of non-ASCII letters would be negative
    // and count as blanks.
    return std::ranges::any_of(schemes, [&](const char* scheme) { return lower.starts_with(scheme); }) &&
           std::ranges::none_of(link, [](unsigned char c) { return c <= ' '; });
}

}  // namespace

bool LocalLinks::Open(const std::string& link) {
    if (!IsOpenable(link)) {
        Log::Warning("refused to open \"{}\"", link);
        return false;
    }
    // Written before the opener runs, so the entry stands even if opening fails.
    journal_.Write("links", "open", Json::Object({{"link", link}}));
    return !attended_ || SDL_OpenURL(link.c_str()) == 0;
}

void LocalLinks::Listen(std::function<void(const std::string&)> handler) {
    handler_ = std::move(handler);
    for (const std::string& link : std::exchange(unheard_, {})) AnswerLater(handler_, link);
}

void LocalLinks::Activate(const std::string& link) {
    if (handler_) {
        AnswerLater(handler_, link);
    } else {
        unheard_.push_back(link);
    }
}

}  // namespace platform

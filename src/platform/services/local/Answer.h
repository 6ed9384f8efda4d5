// How a stand-in answers: never inside the call that asked.
#pragma once

#include "platform/Device.h"

namespace platform {

// Calls the handler, if there is one, at the start of the next frame.
template <class Handler, class... Args>
void AnswerLater(Handler handler, Args... args) {
    if (handler) Device::Current().Post([=] { handler(args...); });
}

}  // namespace platform

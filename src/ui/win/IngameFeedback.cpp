/*
 * Asks for a vote with three faces each time it is enabled. A tap logs the face's index as the
 * score, then CloseVote puts thanks in place of the question and hides the faces, so that a
 * showing takes one vote.
 */
#include "ui/win/IngameFeedback.h"

#include "core/flow/StageData.h"
#include "monetisation/startup/GameService.h"
#include "platform/Log.h"
#include "platform/services/ReportingServices.h"
#include "platform/services/Services.h"
#include "ui/kit/Kit.h"

namespace Nimbrel::IngameFeedback {

void IngameFeedback::Build() {
    auto row = kit::Box(*this).Column(0).Row(18);
    txtFeedback = row.Text({}, {.size = 38, .plain = true});
    // The order here sets the score: red is 0, gold 1 and green 2. Changing it would change what
    // the logged votes mean.
    for (const char* face : {"level/face_red", "level/face_gold", "level/face_green"}) {
        auto button = row.BareButton("btnRate", {92, 92});
        button.Icon(face, 92);
        btnRate.push_back(button);
    }
}

void IngameFeedback::Start() {
    for (int i = 0; i < std::ssize(btnRate); ++i) {
        // The index is captured by value, because the handler runs long after the loop has ended.
        btnRate[i]->OnClick(this, [this, i] {
            SendVote(i);
            CloseVote();
        });
    }
}

void IngameFeedback::OpenVote() {
    kit::SetLabel(*txtFeedback, "UIWin/DoyouHappy");
    for (const Ref<Button>& button : btnRate) button->SetActive(true);
}

void IngameFeedback::CloseVote() {
    kit::SetLabel(*txtFeedback, "UIWin/ThankForFeedback");
    for (const Ref<Button>& button : btnRate) button->SetActive(false);
}

void IngameFeedback::SendVote(int score) {
    const auto services = GameService::Instance();
    // A vote given before analytics is ready is dropped, not kept for later, though the player is
    // still thanked.
    if (!services || !services->AnalyticsInitialized) return;
    Services::Analytics().LogEvent("rate_content",
                                   Json::Object({{"content_type", "campaign_level_win"},
                                                 {"content_value", std::to_string(StageData::DisplayStage())},
                                                 {"rate", score}}));
    Log::Debug("Vote {}", score);
}

}  // namespace Nimbrel::IngameFeedback

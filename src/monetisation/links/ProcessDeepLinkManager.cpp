/*
 * Turns a link's word into a Target, stores its number as a global statistic, then either sets the
 * game to start by itself or starts a routine that opens a screen. The launch link is handled in
 * the creation hook and later ones through the listener, both by onDeepLinkActivated.
 */
#include "monetisation/links/ProcessDeepLinkManager.h"

#include <map>

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/flow/Statistic.h"
#include "engine/scene/Scenes.h"
#include "platform/Log.h"
#include "platform/Strings.h"
#include "platform/services/LinkService.h"
#include "platform/services/Services.h"
#include "ui/shell/UiController.h"

namespace {

using Target = ProcessDeepLinkManager::Target;

constexpr float kEventDelay = 0.5f;

// The whole word must match. "battle_pass&x=1" finds nothing, and the link is then ignored.
std::optional<Target> TargetOf(const std::string& word) {
    static const std::map<std::string, Target> targets{
        {"ingame", Target::InGame},
        {"battle_pass", Target::BattlePass},
        {"daily_reward", Target::DailyReward},
        {"event_solo_thanksgiving", Target::Thanksgiving},
        {"event_xmas", Target::Xmas},
    };
    const auto found = targets.find(word);
    return found == targets.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

void ProcessDeepLinkManager::OnCreate() {
    // A second copy stops here, before it registers a listener, so that one link is not handled
    // twice.
    if (!ClaimInstance()) return;
    Services::Links().Listen(Callback<const std::string&>(this, &ProcessDeepLinkManager::onDeepLinkActivated));
    Scenes::KeepAcrossLoads(GetNode());
    onDeepLinkActivated(Services::Links().LaunchLink());
}

void ProcessDeepLinkManager::onDeepLinkActivated(const std::string& link) {
    deeplinkURL = link;
    const auto pieces = Strings::Split(link, '?');
    // A link without "?" gives fewer than two pieces, and so does an empty one. What follows a
    // second "?" is ignored.
    if (pieces.size() < 2) return;
    Log::Error("{}--- {}", pieces[1], link);
    const auto target = TargetOf(pieces[1]);
    if (!target) return;
    Statistic::SetField(Statistic::open_deep_link, static_cast<int>(*target), Statistic::Mode::Global);
    if (*target == Target::InGame) return GameManager::Instance()->SetIsAutoStart(true);
    StartRoutine(Open(*target));
}

Routine ProcessDeepLinkManager::Open(Target target) {
    // The lobby comes up with the first level, and would cover a screen that was opened before it.
    while (!GameManager::Instance()->CurrentLevelManager()) co_await NextFrame();
    switch (target) {
        case Target::BattlePass: GameManager::Instance()->uiController->OpenUiBattlePass(); break;
        case Target::DailyReward: GameManager::Instance()->uiController->OpenDailyReward(); break;
        case Target::Thanksgiving:
        case Target::Xmas:
            co_await RealSeconds(kEventDelay);
            // Both targets emit the same event, so a listener cannot tell from it which link was
            // followed.
            EventBroker::Instance()->EmitDynamicEvent("thanks_giving_2024_1_open_ui_event");
            break;
        // InGame is dealt with before the routine starts and does not get this far.
        default: break;
    }
}

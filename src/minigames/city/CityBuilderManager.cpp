/*
 * Runs a city map: it loads and saves what was paid for each plot, shows progress, starts the
 * tutorial and plays the building sounds. Start takes the save name from the current map, and
 * loading and saving depend on it. Plots call back here while they are being paid and when they
 * are finished. A map with all plots finished unlocks the next one.
 */
#include "minigames/city/CityBuilderManager.h"

#include <charconv>
#include <sstream>

#include "board/look/BGController.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/sound/SoundData.h"
#include "core/sound/SoundManager.h"
#include "core/sound/VibrationUti.h"
#include "engine/audio/AudioSource.h"
#include "minigames/city/BuildingPlot.h"
#include "minigames/city/CityBuilderMapManager.h"
#include "minigames/city/screens/BuildingUIControl.h"
#include "minigames/city/screens/CityBuilderTutorial.h"
#include "platform/Prefs.h"
#include "ui/lobby/UiMainLobby.h"
#include "ui/shell/UiController.h"

namespace {

constexpr int kSaveIndent = 2;
constexpr float kTutorialDelay = 0.8f;
constexpr int kFinishVibrationMilliseconds = 250;

// Entry by entry, so that a damaged or cut-off array loses only what cannot be read.
std::vector<std::optional<int>> ReadAmounts(const std::string& save) {
    // An unreadable entry stays in the list as an empty one, so that the amounts after it still
    // meet their own plots. The entries "[120", " x" and " 40]" give 120, nothing and 40.
    std::vector<std::optional<int>> amounts;
    std::istringstream entries(save);
    for (std::string entry; std::getline(entries, entry, ',');) {
        entry.erase(0, entry.find_first_not_of("[ \t\r\n"));
        int amount = 0;
        // Reading stops at the first character that is no digit, so a closing bracket or line
        // break after the number does no harm.
        const bool isNumber = std::from_chars(entry.data(), entry.data() + entry.size(), amount).ec == std::errc();
        amounts.push_back(isNumber ? std::optional(amount) : std::nullopt);
    }
    return amounts;
}

}  // namespace

void CityBuilderManager::Build() {
    source = GetNode().Add<AudioSource>();
    constructionClip = Sounds::kConstruction;
    finishClip = Sounds::kConstructionDone;
}

void CityBuilderManager::Start() {
    const auto& map = CityBuilderMapManager::Instance().CurrentMap();
    saveName = map.saveName();
    feature->SetActive(true);
    // On a first visit the plots' starting amounts become the save, which is then loaded like any
    // other.
    if (Prefs::GetString(saveName).empty()) SaveData();
    LoadData();
    ShowMenuUI(false);
    UIControl->mapInfo->UpdateMapName(map.Title());
    UpdateProgressDisplay();
    if (!CityBuilderTutorial::IsOver()) StartRoutine(WaitShowTutorial());
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::Lobby);
}

void CityBuilderManager::OnDestroy() {
    // The name is set in Start. A manager destroyed before that has loaded nothing and hidden no
    // menu, so there is nothing to write or bring back.
    if (saveName.empty()) return;
    SaveData();
    ShowMenuUI(true);
}

void CityBuilderManager::LoadData() {
    std::vector<std::optional<int>> amounts = ReadAmounts(Prefs::GetString(saveName));
    // A save with too few entries is filled up with empty ones, and surplus entries are dropped.
    amounts.resize(buildingPlots.size());
    for (size_t i = 0; i < buildingPlots.size(); ++i) {
        BuildingPlot& plot = *buildingPlots[i];
        // An empty entry keeps the plot's own amount. A saved 500 for a plot that costs 300
        // becomes 300, and a negative amount becomes 0. Init comes afterwards because it derives
        // the display from paid.
        plot.paid = std::clamp(amounts[i].value_or(plot.paid), 0, plot.cost);
        plot.Init();
    }
}

// Amounts are stored by position alone, so a change in the order of buildingPlots would hand old
// payments to the wrong plots.
void CityBuilderManager::SaveData() const {
    std::vector<int> amounts;
    amounts.reserve(buildingPlots.size());
    for (const auto& plot : buildingPlots) amounts.push_back(plot->paid);
    Prefs::SetString(saveName, Json::From(amounts).Dump(kSaveIndent));
}

void CityBuilderManager::ShowMenuUI(bool show) {
    const Ref<GameManager> game = GameManager::Instance();
    // OnDestroy comes through here too, when the game manager or its UI may already be gone.
    if (!game || !game->uiController) return;
    const UiController& ui = *game->uiController;
    if (ui.UiMainLobby) ui.UiMainLobby->GetNode().Parent()->SetActive(show);
    if (ui.BGControl) ui.BGControl->SetActive(show);
}

// Start calls this as well, so a map that was completed earlier unlocks its successor again on
// each visit.
void CityBuilderManager::UpdateProgressDisplay() {
    const auto total = static_cast<int>(buildingPlots.size());
    const auto finished =
        static_cast<int>(std::ranges::count_if(buildingPlots, [](const auto& plot) { return plot->Finished(); }));
    if (finished > 0) UIControl->tutorial->EndTutorial();
    if (finished == total) CityBuilderMapManager::Instance().UnlockNextMap();
    UIControl->mapInfo->UpdateBuildingProgress(finished, total);
}

Routine CityBuilderManager::WaitShowTutorial() {
    // Needs at least one plot. It is set before the wait, so that a hold during the delay already
    // draws on the tutorial's budget and not on the wallet.
    buildingPlots.front()->isTutorial = true;
    UIControl->tutorial->ShowInteraction(false);
    co_await Seconds(kTutorialDelay);
    // A plot that was nearly paid can be finished within the wait.
    if (!CityBuilderTutorial::IsOver()) UIControl->tutorial->StartTutorial(buildingPlots.front()->GetNode().Position());
}

// There is one source, so a new clip replaces the one that is playing; this is how the finish
// sound ends the construction loop. Returns false when the player has turned sound off.
bool CityBuilderManager::Play(const AudioClip& clip, bool loop) {
    if (!PlayerDataManager::Instance()->GetSoundSetting()) return false;
    source->clip = clip;
    source->loop = loop;
    source->Play();
    return true;
}

void CityBuilderManager::PlayConstructionSound() {
    Play(constructionClip, true);
}

void CityBuilderManager::StopConstructionSound() {
    source->Stop();
}

void CityBuilderManager::PlayFinishSound() {
    // The vibration depends on the sound setting too, and stays away when sound is off.
    if (Play(finishClip, false)) VibrationUti::Vibrate(kFinishVibrationMilliseconds);
}

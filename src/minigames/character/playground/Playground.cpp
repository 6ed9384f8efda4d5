/*
 * Builds the level once and runs its rounds with the same hero and rivals. StartLevel fills the
 * clock, Begin restarts the figures during PRE_START_GAME, and in IN_GAME Update lets Play count
 * the time down. Handlers registered by Listen react to hits, deaths, triggers and boosters, and
 * effects that last are coroutines which wait and then end themselves. The hero's death or an
 * empty clock leads to End and the result board; from there a retry returns to StartLevel, while
 * Resume continues the round with the time that was left.
 */
#include "minigames/character/playground/Playground.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/scene/SimplePool.h"
#include "core/sound/SoundManager.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics3d/Collider.h"
#include "engine/ui/Canvas.h"
#include "minigames/character/Health.h"
#include "minigames/character/NameUtil.h"
#include "minigames/character/PlayerWithHealth.h"
#include "minigames/character/body/BloodController.h"
#include "minigames/character/body/SkinChanger.h"
#include "minigames/character/hud/BoosterButtons.h"
#include "minigames/character/hud/Compass.h"
#include "minigames/character/hud/UIKillCounter.h"
#include "minigames/character/playground/Figures.h"
#include "minigames/character/playground/Hero.h"
#include "minigames/character/playground/PlaygroundScreens.h"
#include "minigames/character/playground/Props.h"
#include "minigames/character/playground/Rival.h"
#include "minigames/character/view/FPSPlayerInput.h"
#include "minigames/character/view/JoystickManager.h"

namespace playground {
namespace {

constexpr float kRoundSeconds = 120;
constexpr float kExtraSeconds = 30;
constexpr float kReadySeconds = 0.7f;
constexpr float kProtectedSeconds = 3;
constexpr float kResultDelay = 1.6f;
constexpr float kVisionSeconds = 10;
constexpr float kHidingSeconds = 3;
constexpr float kShockSeconds = 2.7f;
constexpr float kGrowthPerKill = 0.1f;
constexpr float kLargestSize = 2;
// Added to the tent's position when the hero comes out, so it is an offset and not a place in the
// garden.
const Vec3 kTentDoor{0.6f, 0, -1.8f};

// The length follows kFigures, less one for the hero: 6 figures leave 5 rivals. Another entry
// needs a larger kFigures, which also sets the number of rows on the result board.
const RivalPlan kRivals[Playground::kFigures - 1] = {{Role::Police, Skin::Leenk1, {{3.4f, 0, 6}}, 1.25f, true},
                                                     {Role::Dog, Skin::Leenk4, {{-2.6f, 0, 3.6f}}, 1.1f, true},
                                                     {Role::Pig, Skin::Leenk2, {{1.2f, 0, 1.2f}}, 1.15f, false},
                                                     {Role::Duck, Skin::Leenk3, {{3, 0, 0.6f}}, 0.9f, false},
                                                     {Role::Cat, Skin::Default, {{-2.6f, 0, 0.2f}}, 0.95f, false}};

GameManager& Game() {
    return *GameManager::Instance();
}

}  // namespace

// The order matters: the HUD is constructed with the hero, and AddRivals needs the hero as well as
// the HUD's compass and kill counter.
void Playground::Build() {
    Node& root = GetNode();
    garden_ = BuildGarden(root);
    root.AddChild("Input").Add<FPSPlayerInput>();
    hero_ = root.AddChild("Hero").Add<Hero>();

    // Below the master scene's curtain and dialogs.
    Node& canvas = root.AddChild("Canvas");
    canvas.Add<Canvas>(-1);
    hud_ = canvas.AddChild("Hud").Add<PlaygroundHud>(*hero_);
    result_ = canvas.AddChild("Result", false).Add<UiPlaygroundResult>();
    AddRivals();
}

// rivals_ and portraits_ grow together, so one index finds both a rival and its portrait;
// ShowStandings relies on that.
void Playground::AddRivals() {
    Compass& compass = *hud_->compass;
    for (const RivalPlan& plan : kRivals) {
        Rival& rival = GetNode().AddChild(EnumName(plan.role)).Add<Rival>(plan, *hero_);
        rivals_.push_back(rival);
        portraits_.push_back(hud_->killCounter->AddItem(rival.Portrait()));
        Observe& marker = *compass.GetNode().Instantiate(compass.observePfb).Get<Observe>();
        marker.character = rival.Figure();
        marker.Image()->SetSprite(rival.Portrait());
        compass.RegisterObserve(marker);
    }
}

void Playground::OnCreate() {
    LevelManager::OnCreate();
    NameUtil::Init();
    auto& inGame = Game().GameStateController().inGameState;
    // The member keeps ownership of the action, since the state is handed the object and not the
    // unique_ptr.
    bannerAction_ = std::make_unique<Congratulation::CongratulationAction>(inGame, *hud_->banners);
    inGame.AddAction(*bannerAction_);
}

void Playground::Start() {
    // The campaign's way of starting would stake a life.
    Game().SetIsAutoStart(false);
    LevelManager::Start();
    // Comes before StartLevel, so the handlers are in place when that emits its event.
    Listen();
    StartLevel();
}

// A revived figure has moved to the master scene, and would outlive this one.
void Playground::OnDestroy() {
    if (hero_) hero_->GetNode().Destroy();
    for (const Ref<Rival>& rival : rivals_)
        if (rival) rival->GetNode().Destroy();
}

void Playground::Listen() {
    EventBroker& events = *EventBroker::Instance();
    events.OnExtendQuestTime.Add(this, [this] { timeLeft_ += kExtraSeconds; });
    events.OnShowEnemy.Add(this, [this] { StartRoutine(EndVisionLater()); });
    events.OnReviveLevel.Add(this, [this] { StartRoutine(Resume()); });
    Character::OnDie().Add(this, &Playground::OnDie);
    // BySize serves here as a list of all the figures, whatever their order. One registration is
    // enough, because later rounds reuse the same figures.
    for (Character* figure : BySize())
        figure->Health()->OnDamaged = {this, [this, figure](float, Node*) { OnHit(*figure); }};

    hud_->freeze->OnFreezeChanged.Add(this, [this](bool frozen) {
        SoundManager::Instance()->PlayFxSound("ice_break");
        for (const Ref<Rival>& rival : rivals_) rival->SetFrozen(frozen);
    });
    garden_.tent->OnTriggerEnter.Add(this, [this](Collider& other) {
        if (IsHero(other) && !hiding_) hiding_ = StartRoutine(HideInTent());
    });
    garden_.puddle->OnTriggerEnter.Add(this, [this](Collider& other) {
        if (IsHero(other)) StartRoutine(Shock());
    });
    result_->btnRetry->OnClick(this, &Playground::StartLevel);
    // Only asks for the revival; Resume starts when OnReviveLevel is raised.
    result_->btnRevive->OnClick(this, [] { Game().Revive(); });
}

// Compares nodes by address, so a collider on a child node of the hero does not count as the hero.
bool Playground::IsHero(const Collider& collider) const {
    return &collider.GetNode() == &hero_->GetNode();
}

// Serves the first round and btnRetry alike. An unfinished stay in the tent is stopped, or its
// second half would warp the hero to the door in the new round. The clock is full at once but
// stands still until Begin enters IN_GAME.
void Playground::StartLevel() {
    result_->Show(false);
    hiding_.Stop();
    timeLeft_ = kRoundSeconds;
    EventBroker::Instance()->EmitStartLevelEvent();
    Enter(GameState::PRE_START_GAME);
    StartRoutine(Begin());
}

void Playground::Enter(GameState state) {
    Game().GameStateController().ChangeState(state);
}

Routine Playground::Begin() {
    // By then the figures have had their start hooks.
    co_await NextFrame();
    hero_->Restart();
    for (const Ref<Rival>& rival : rivals_) rival->Restart();
    SoundManager::Instance()->PlayFxSound(SoundManager::GameSound::Lobby);
    co_await Seconds(kReadySeconds);
    Enter(GameState::IN_GAME);
}

// Neither the clock nor the rivals are reset, so the round goes on where it stopped. Play stays
// idle until the last line enters IN_GAME, after the short wait and with the protection already
// started.
Routine Playground::Resume() {
    PlayerWithHealth& hero = hero_->Figure();
    result_->Show(false);
    hero.Revive();
    SoundManager::Instance()->PlaySoundRevive();
    co_await Seconds(kReadySeconds);
    hero.SetCanKill(true);
    hero.StartImmortality(kProtectedSeconds);
    Enter(GameState::IN_GAME);
}

Routine Playground::End() {
    Enter(GameState::END_GAME);
    hero_->Halt();
    for (const Ref<Rival>& rival : rivals_) rival->Halt();
    // Read once before the wait, so the delay and the revive button depend on the same answer.
    // When the time runs out, the board opens without delay and offers no revival.
    const bool heroFell = !hero_->Figure().IsAlive;
    if (heroFell) co_await Seconds(kResultDelay);

    // The rank is the list's length before the entry is added, plus one: 1 for the largest figure,
    // 6 for the last.
    std::vector<InfoElementLeaderboard> ranking;
    for (const Character* figure : BySize())
        ranking.push_back({static_cast<int>(ranking.size()) + 1, figure->Size(), NameUtil::GetName(*figure)});
    result_->Open(ranking, heroFell);
}

void Playground::Update() {
    if (Game().CurrentGameState() == GameState::IN_GAME) Play();
    hud_->ShowTime(timeLeft_);
    ShowStandings();
}

void Playground::Play() {
    hero_->Figure().DoRoleAction();
    for (const Ref<Rival>& rival : rivals_) rival->Figure().DoRoleAction();
    // Clamping gives exactly 0 at the end, which the comparison below needs. A hero who is already
    // dead is left out there, because OnDie starts End for that case.
    timeLeft_ = std::max(timeLeft_ - Time::Delta(), 0.0f);
    if (timeLeft_ == 0 && hero_->Figure().IsAlive) StartRoutine(End());
}

// Largest first. The sort is stable, so figures of equal size keep the order of insertion: the
// hero, then the rivals as listed in kRivals.
std::vector<Character*> Playground::BySize() const {
    std::vector<Character*> figures{&hero_->Figure()};
    for (const Ref<Rival>& rival : rivals_) figures.push_back(&rival->Figure());
    std::ranges::stable_sort(figures, std::greater(), &Character::Size);
    return figures;
}

// Lists the top rows and also the hero if ranked below them, with the true rank: a hero in last
// place appears after the top rows as number 6. Before the round starts the portraits keep their
// last state.
void Playground::ShowStandings() {
    std::vector<InfoElementLeaderboard> shown;
    int rank = 0;
    for (const Character* figure : BySize())
        if (++rank <= static_cast<int>(UiLeaderBoardIngame::kTopRows) || figure->IsPlayer())
            shown.push_back({rank, figure->Size(), NameUtil::GetName(*figure)});
    hud_->leaderboard->SetLayout(shown);
    if (Game().CurrentGameState() == GameState::PRE_START_GAME) return;
    for (size_t i = 0; i < rivals_.size(); ++i) portraits_[i]->SetAlive(rivals_[i]->Figure().IsAlive);
}

// A frozen victim gets no damage effect. The hero is left out of the second step, so a hit does
// not change here which of its renderers are shown.
void Playground::OnHit(Character& victim) {
    if (!victim.IsFreeze) victim.skinChanger->GetDamageFX();
    if (!victim.IsPlayer()) victim.skinChanger->ShowAllRenderers();
}

void Playground::OnDie(Character& victim, Character* killer) {
    const Node& body = victim.GetNode();
    // Without a killer, a point one unit in front of the body stands in for the killer's position.
    Topple(victim, killer ? killer->GetNode().Position() : body.Position() + body.Forward());
    BloodController& splash = SimplePool::Spawn<BloodController>(SplashPrefab(), body.Position());
    splash.Size = victim.Size();
    splash.SplashBlood();
    SoundManager::Instance()->PlayFxSound(victim.dieSound);
    if (killer) {
        // The ratio is raised at once and the tween only catches up with it, so quick kills add up
        // correctly. At 1.95 another kill gives 2, not 2.05.
        killer->ScaleRatio = std::min(killer->ScaleRatio + kGrowthPerKill, kLargestSize);
        Tweens::Scale(*killer->scaleObject, killer->ScaleRatio, 0.4f).SetEase(Ease::OutBack);
    }
    if (victim.IsPlayer()) StartRoutine(End());
}

// hiding_ holds this routine, which keeps the tent's trigger from starting it again and lets
// StartLevel stop it. The hero is hidden only after the warp in, and shown only after the warp
// out.
Routine Playground::HideInTent() {
    PlayerWithHealth& hero = hero_->Figure();
    const Vec3 tent = garden_.tent->GetNode().Position();
    hero.NavMeshAgent().Warp(tent);
    hero_->SetHiding(true);
    hud_->joysticks->OnPlayerInCloset(hero);
    co_await Seconds(kHidingSeconds);
    hero.NavMeshAgent().Warp(tent + kTentDoor);
    hero_->SetHiding(false);
    hud_->joysticks->OnPlayerOutCloset(hero);
}

Routine Playground::Shock() {
    // Held across the wait, so the SkinChanger that got the shock is also the one that is
    // restored.
    const Ref<SkinChanger> look = hero_->Figure().skinChanger;
    look->GetElectricShockFX();
    SoundManager::Instance()->PlaySoundThunderStrike();
    co_await Seconds(kShockSeconds);
    look->GetUnfreezeFX();
}

Routine Playground::EndVisionLater() {
    co_await Seconds(kVisionSeconds);
    hud_->vision->SetActive(true);
    hud_->vision->HideEnemies();
}

}  // namespace playground

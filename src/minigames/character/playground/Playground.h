// The character framework's demonstration: a garden, a hero and five rivals, with every piece of it wired up.
#pragma once

#include <memory>
#include <vector>

#include "core/flow/LevelManager.h"
#include "minigames/character/hud/Congratulation.h"
#include "minigames/character/hud/Leaderboards.h"
#include "minigames/character/playground/Garden.h"

class UIKillCounterItem;

namespace playground {

class Hero;
class PlaygroundHud;
class Rival;
class UiPlaygroundResult;

// On the root of a level scene, which it fills.
class Playground : public LevelManager {
public:
    static constexpr size_t kFigures = 6;

    void StartLevel() override;

private:
    void Build() override;
    void OnCreate() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void AddRivals();
    void Listen();
    void Enter(GameState state);
    void Play();
    void ShowStandings();
    std::vector<Character*> BySize() const;

    void OnHit(Character& victim);
    void OnDie(Character& victim, Character* killer);
    bool IsHero(const Collider& collider) const;
    Routine Begin();
    Routine Resume();
    Routine End();
    Routine HideInTent();
    Routine Shock();
    Routine EndVisionLater();

    Garden garden_;
    Ref<Hero> hero_;
    std::vector<Ref<Rival>> rivals_;
    std::vector<Ref<UIKillCounterItem>> portraits_;
    Ref<PlaygroundHud> hud_;
    Ref<UiPlaygroundResult> result_;
    std::unique_ptr<Congratulation::CongratulationAction> bannerAction_;
    RoutineHandle hiding_;
    float timeLeft_ = 0;
};

}  // namespace playground

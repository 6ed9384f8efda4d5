// A computer's figure. All of them stroll; a guard also hunts the hero, and the cat cannot be seen until it is found.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "minigames/character/FieldOfView.h"
#include "minigames/character/Role.h"
#include "minigames/character/body/SkinData.h"

class CooldownSprite;
class Indicator;

namespace playground {

class Hero;

struct RivalPlan {
    Role role;
    Skin skin;
    CharacterPosition start;
    float size;
    bool isGuard;
};

class Rival : public Component {
public:
    Rival(RivalPlan plan, Hero& hero);

    Character& Figure() const { return *figure_; }
    Sprite Portrait() const;
    // Back at its starting point, as new.
    void Restart();
    void Halt();
    void SetFrozen(bool frozen);

private:
    void Build() override;
    void Start() override;
    void Update() override;

    void Act();
    bool NoticesHero() const;
    void Hunt();
    void Stroll();
    void Camouflage();
    Routine GetUpLater();

    RivalPlan plan_;
    Ref<Hero> hero_;
    Ref<Character> figure_;
    std::optional<FieldOfView> sight_;
    Ref<Indicator> alert_;
    Ref<CooldownSprite> healthBar_;
    bool isHunting_ = false;
    double nextMove_ = 0;
    double nextBlow_ = 0;
};

}  // namespace playground

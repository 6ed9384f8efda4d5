// The player's figure: it walks by the stick, shoots by the trigger, and carries the camera.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "minigames/character/FieldOfView.h"
#include "minigames/character/view/PerspectiveCamera.h"

class ParticleSystem;
class PlayerWithHealth;
class PresetPositioner;

namespace playground {

class Hero : public Component {
public:
    PlayerWithHealth& Figure() const { return *figure_; }
    bool IsFirstPerson() const;
    bool IsScoped() const;

    // The demonstration's switches. The hat and the skin are saved.
    void ToggleView();
    void ToggleScope();
    void NextRole();
    void NextHat();
    void NextSkin();
    void NextPet();

    // Out of everyone's sight and hearing, and unable to walk.
    bool IsHiding() const { return isHiding_; }
    void SetHiding(bool hiding);
    // Back at its starting point, as new.
    void Restart();
    void Halt() { Walk({}); }

private:
    void Build() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    void AddWeapon();
    void TakeRole(size_t index);
    void SetView(Perspective view);
    void Act();
    void Walk(Vec2 stick);
    void Look(Vec2 drag);
    void Shoot();

    Ref<PlayerWithHealth> figure_;
    std::optional<FieldOfView> sight_;
    Ref<Node> hand_;
    Ref<MeshRenderer> blaster_;
    Ref<PresetPositioner> weapon_;
    Ref<ParticleSystem> muzzle_;
    CameraConfig config_;
    size_t roleIndex_ = 0;
    // Of the camera, in degrees.
    float yaw_ = 0;
    float pitch_ = 0;
    double nextShot_ = 0;
    bool isHiding_ = false;
};

}  // namespace playground

/*
 * Puts a playable hero in the garden and ties input, sight, weapon and camera to one figure. Build
 * makes the figure and its gear, Start adds what comes from stats and saved data, and Restart
 * returns it to the start. The figure's OnDoRole runs Act, which walks, turns and shoots; Update
 * repaints the body and redraws the cone, and LateUpdate sets the main camera. yaw_ is the heading
 * that steering and the outside camera share, while the body may face elsewhere.
 */
#include "minigames/character/playground/Hero.h"

#include "core/events/EventBroker.h"
#include "core/flow/GameManager.h"
#include "core/save/PlayerDataManager.h"
#include "core/scene/PrefabStorage.h"
#include "core/sound/SoundManager.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics3d/Collider.h"
#include "engine/physics3d/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Input.h"
#include "minigames/character/Health.h"
#include "minigames/character/PetController.h"
#include "minigames/character/PlayerWithHealth.h"
#include "minigames/character/RoleData.h"
#include "minigames/character/body/CooldownSprite.h"
#include "minigames/character/body/RagdollController.h"
#include "minigames/character/body/SkinChanger.h"
#include "minigames/character/playground/Figures.h"
#include "minigames/character/playground/Garden.h"
#include "minigames/character/playground/Props.h"
#include "minigames/character/view/FPSPlayerInput.h"
#include "minigames/character/view/PresetPositioner.h"

using CharacterAnimatorHashedKey::ToAnimatorHashedKey;

namespace playground {
namespace {

struct Armament {
    Role role;
    float fov;
    float reach;
    float damage;
    float coolDown;
};
constexpr Armament kArmaments[] = {
    {Role::Pistol, 50, 5, 5, 0.35f}, {Role::ShotGun, 100, 3.5f, 10, 0.8f}, {Role::Sniper, 14, 11, 10, 1}};

constexpr float kWalkSpeed = 5;
constexpr float kTurnSpeed = 720;
// Half of a desktop window is narrower than the stick's full travel.
constexpr float kStickGain = 4;
// Degrees for a drag across the whole screen, for each unit of sensitivity.
constexpr float kYawPerScreen = 5;
constexpr float kPitchPerScreen = 16;

const Vec3 kStart{0, 0, -4};
const Vec3 kEyes{0, 1.75f, 0};
const Vec3 kHandBesideHip{0.64f, 0, 0.35f};
const Vec3 kHandBeforeEyes{0.13f, -0.17f, 0.85f};
const Vec3 kCameraOffset{0, 12.5f, -12};
const Vec3 kCameraAim{0, 0, 1.5f};

}  // namespace

void Hero::Build() {
    Node& node = GetNode();
    figure_ = node.Add<PlayerWithHealth>();
    // Fills the references that the rest of Build reads. AddWeapon has to come before TakeRole in
    // turn, because TakeRole puts a mesh on the blaster.
    BuildFigure(*figure_, kArmaments[0].role, Color::Hex(0xffffff, 0.45f));
    sight_.emplace(*figure_, *figure_->fovMeshFilter);
    figure_->bloodSplashFX = AddPaintSpray(node, {0, 1.2f, 0});
    figure_->heathBar = figure_->scaleObject->AddChild("Lives").Add<CooldownSprite>(kit::Red);
    figure_->heathBar->GetNode().SetLocalPosition({0, 3.2f, 0});
    figure_->perspectiveCamera = node.AddChild("Eyes").Add<PerspectiveCamera>();
    figure_->perspectiveCamera->GetNode().SetLocalPosition(kEyes);
    figure_->perspectiveCamera->thirdPersonRenderers = figure_->skinChanger->bodyRenderers;
    figure_->OnDoRole.Add(this, &Hero::Act);
    SkinChanger& look = *figure_->skinChanger;
    look.defaultHat = look.hatParentPosition->Instantiate(HatPrefabs().front());
    AddWeapon();
    TakeRole(0);
}

void Hero::AddWeapon() {
    hand_ = figure_->ragdollController->hip->GetNode().AddChild("Hand");
    hand_->SetLocalPosition(kHandBesideHip);
    Node& weapon = hand_->AddChild("Weapon");
    weapon_ = weapon.Add<PresetPositioner>();
    weapon_->canSet = true;
    weapon_->scopePosition = {0, -0.11f, 0.6f};
    blaster_ = weapon.AddChild("Blaster").Add<MeshRenderer>();
    muzzle_ = AddPaintSpray(weapon, {0, 0, 1.6f});
    muzzle_->settings.size = {0.08f, 0.2f};
    figure_->perspectiveCamera->firstPersonRenderers = {blaster_};
}

void Hero::Start() {
    figure_->SetIsPlayer(true);
    figure_->roleSpeed = kWalkSpeed + GameManager::Stats().GetValue(Stats::Type::Speed);
    figure_->skinChanger->ChangeSkin(PlayerDataManager::Instance()->GetIdEquip(SkinChanger::kSkinKind));
    figure_->InitPet(0);
    // OnDie reports other characters' deaths too, so the victim is compared first. Leaving the
    // eyes shows the hero's own fall from outside.
    Character::OnDie().Add(this, [this](Character& victim, Character*) {
        if (figure_.Get() == &victim) SetView(Perspective::ThirdPerson);
    });
}

void Hero::Restart() {
    isHiding_ = false;
    // Zeroed along with the node's own angles, as the outside camera follows yaw_ and not the
    // body.
    yaw_ = 0;
    figure_->NavMeshAgent().Warp(kStart);
    GetNode().SetEulerAngles({});
    figure_->Renew(true);
    figure_->scaleObject->SetLocalScale(1);
    SetView(Perspective::ThirdPerson);
}

bool Hero::IsFirstPerson() const {
    return figure_->perspectiveCamera->Perspective == Perspective::FirstPerson;
}

bool Hero::IsScoped() const {
    return weapon_->IsScope;
}

// Ends the scope first, then sets each local value of the hand and the weapon's scale anew after
// the change of parent, so nothing of the other view is left on them.
void Hero::SetView(Perspective view) {
    const bool fromEyes = view == Perspective::FirstPerson;
    weapon_->StopAllRoutines();
    weapon_->Reset();
    config_.SetScope(false);
    figure_->perspectiveCamera->SetPerspective(view);
    figure_->skinChanger->hatParentPosition->SetActive(!fromEyes);
    figure_->heathBar->SetActive(!fromEyes);
    hand_->SetParent(fromEyes ? figure_->perspectiveCamera->GetNode() : figure_->ragdollController->hip->GetNode(),
                     false);
    hand_->SetLocalPosition(fromEyes ? kHandBeforeEyes : kHandBesideHip);
    weapon_->GetNode().SetLocalScale(fromEyes ? 0.3f : 1.3f);
    hand_->SetLocalEuler(fromEyes ? Vec3(-6, -18, 0) : Vec3());
    pitch_ = 0;
    // From outside the body turns towards its walk while yaw_ stays; taking the body's angle makes
    // steering match what the eyes see.
    if (fromEyes) yaw_ = GetNode().EulerAngles().y;
}

void Hero::ToggleView() {
    SetView(IsFirstPerson() ? Perspective::ThirdPerson : Perspective::FirstPerson);
}

void Hero::ToggleScope() {
    if (!IsFirstPerson()) {
        ToggleView();
        // The weapon keeps its place in the world as it moves to the camera, which must be at the eyes by then.
        LateUpdate();
    }
    // SetView has just cleared the scope if the view changed, so from outside one call ends
    // scoped.
    config_.SetScope(!config_.isScope);
    weapon_->StopAllRoutines();
    if (config_.isScope) {
        weapon_->MoveToScope();
    } else {
        weapon_->MoveOutScope();
    }
}

void Hero::TakeRole(size_t index) {
    // Wraps round: NextRole from index 2 gives 3 % 3, back to 0.
    roleIndex_ = index % std::size(kArmaments);
    const Armament& armament = kArmaments[roleIndex_];
    // A fresh object handed to both figure and sight, so the cooldown read from one and the damage
    // from the other belong to the same role.
    const auto data = std::make_shared<ConeFOVData>();
    data->fov = armament.fov;
    data->viewDistance = armament.reach;
    data->damage = armament.damage;
    data->coolDownInterval = armament.coolDown;
    figure_->dataRole = data;
    sight_->SetParameter(data);
    blaster_->mesh = std::make_shared<const Mesh>(BlasterMesh(armament.role));
    figure_->SetRole(armament.role);
}

void Hero::NextRole() {
    TakeRole(roleIndex_ + 1);
    figure_->ShakeFOV();
}

void Hero::NextHat() {
    const auto hats = static_cast<int>(PrefabStorage::Instance()->Hats.size());
    // Saves the next id and leaves the change of hat to the event's listeners. The list must not
    // be empty, as its size is the divisor; with four hats, 3 goes back to 0.
    PlayerDataManager::Instance()->SetIdEquipSkin(SkinChanger::kHatKind, (figure_->skinChanger->idHat + 1) % hats);
    EventBroker::Instance()->EmitPlayerEquipSkin();
}

void Hero::NextSkin() {
    SkinChanger& look = *figure_->skinChanger;
    look.ChangeSkin(SkinChanger::kSkinKind, static_cast<int>(look.skin) + 1);
    PlayerDataManager::Instance()->SetIdEquipSkin(SkinChanger::kSkinKind, static_cast<int>(look.skin));
}

// Past the last pet comes none.
void Hero::NextPet() {
    figure_->InitPet(figure_->PetController() ? figure_->PetController()->id + 1 : 0);
}

// The figure cannot walk out by itself while hidden, so the caller has to call this again with
// false.
void Hero::SetHiding(bool hiding) {
    isHiding_ = hiding;
    figure_->SetCanMove(!hiding);
    figure_->SetCanKill(!hiding);
    figure_->characterController->SetEnabled(!hiding);
}

void Hero::Update() {
    // Run each frame, so a death or a new skin shows without a separate call.
    ApplySkin(*figure_);
    const bool isProtected = figure_->IsAlive && !figure_->CanDie();
    // The eyes at 1.75 are inside the barrier, a ball of radius 1.25 around 1.05, so it is hidden
    // in that view.
    figure_->protectionBarrier->SetActive(isProtected && !IsFirstPerson());
    figure_->Health()->Invincible = !figure_->CanDie();
    if (figure_->CanKill()) sight_->DrawFieldOfView();
}

void Hero::Act() {
    const FPSPlayerInput& input = *FPSPlayerInput::Instance();
    // Called with zero as well, because that is what stops the run clip, the smoke and the
    // footsteps.
    Walk(figure_->CanMove() ? input.touchDirection * kStickGain : Vec2());
    if (!input.trigger) return;
    // Skipped in the frame of the press, when the delta may reach back to where the pointer was
    // before.
    if (!Input::PointerDown()) Look(Input::Delta() / Screen::Size());
    if (figure_->CanKill() && Time::Now() >= nextShot_) Shoot();
}

void Hero::Walk(Vec2 stick) {
    const bool walks = stick != Vec2();
    figure_->aliveAnimator->SetBool(ToAnimatorHashedKey(CharacterAction::Run), walks);
    figure_->smokeMovementFX->SetActive(walks);
    if (!walks) return SoundManager::Instance()->StopFootStep();
    SoundManager::Instance()->PlayFootStep(figure_->stepSound);

    // Caps the length at 1 but keeps shorter ones: (3, 4) becomes (0.6, 0.8), while (0.3, 0.4)
    // stays and walks at half speed.
    const Vec3 way = Euler({0, yaw_, 0}) * Vec3(stick.x, 0, stick.y) / std::max(glm::length(stick), 1.0f);
    figure_->NavMeshAgent().Move(way * figure_->Speed() * Time::Delta());
    // Through the eyes Walk leaves the body's turn to Look, so the hero can step sideways.
    if (!IsFirstPerson())
        GetNode().SetRotation(RotateTowards(GetNode().Rotation(), LookRotation(way), kTurnSpeed * Time::Delta()));
}

void Hero::Look(Vec2 drag) {
    const float turn = drag.x * config_.SensitivityX() * kYawPerScreen;
    yaw_ += turn;
    // Turned by the same amount as yaw_, not set to it, so from outside the body keeps its own
    // angle to the camera.
    GetNode().SetRotation(Euler({0, turn, 0}) * GetNode().Rotation());
    if (!IsFirstPerson()) return;
    pitch_ =
        std::clamp(pitch_ - drag.y * config_.SensitivityY() * kPitchPerScreen, config_.MinimumY(), config_.MaximumY());
    figure_->perspectiveCamera->GetNode().SetLocalEuler({pitch_, 0, 0});
}

void Hero::Shoot() {
    nextShot_ = Time::Now() + figure_->dataRole->CoolDownInterval();
    figure_->aliveAnimator->SetTrigger(ToAnimatorHashedKey(CharacterAction::Attack));
    SoundManager::Instance()->PlayFxSound(figure_->attackSound);
    muzzle_->Play();
    Tweens::Kill(blaster_->GetNode(), true);
    Tweens::PunchPosition(blaster_->GetNode(), {0, 0, -0.2f}, 0.25f);

    // Look may have turned the figure since the last drawing, so the cone is drawn again before
    // its two lists are read.
    sight_->DrawFieldOfView();
    // The stat adds a share: 5 with a stat of 0.2 gives 6.
    const float damage = sight_->Parameter().damage * (1 + GameManager::Stats().GetValue(Stats::Type::Damage));
    for (const Ref<Character>& seen : sight_->Characters()) seen->Health()->TakeDamage(damage, &GetNode());
    for (const Ref<Node>& breakable : sight_->BreakableObjectsInView()) Smash(*breakable);
}

void Hero::LateUpdate() {
    Node& camera = Camera::Main()->GetNode();
    if (IsFirstPerson()) {
        const Node& eyes = figure_->perspectiveCamera->GetCameraTransform();
        camera.SetPosition(eyes.Position());
        camera.SetRotation(eyes.Rotation());
    } else {
        // Uses yaw_, so the view holds still while the body turns into its walk. At 90 degrees the
        // offset (0, 12.5, -12) becomes (-12, 12.5, 0).
        const Quat heading = Euler({0, yaw_, 0});
        camera.SetPosition(GetNode().Position() + heading * kCameraOffset);
        camera.LookAt(GetNode().Position() + heading * kCameraAim);
    }
}

}  // namespace playground

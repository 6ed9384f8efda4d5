/*
 * Counts the player's kills as they happen and turns those of a frame into one banner late in that
 * frame. OnKill only counts, OnLateUpdate chooses picture and entrance, and Show restarts the
 * animation with them. The component owns the nodes and sprites, while the action owns the count
 * and the running tween and listens only between OnEnter and OnExit.
 */
#include "minigames/character/hud/Congratulation.h"

#include "minigames/character/Character.h"
#include "ui/kit/Kit.h"

using CongratulationAction = Congratulation::CongratulationAction;

// What differs between the two kinds of banner: a single kill grows from 0 to 1.5, a multiple one
// slams down from 5 to 1.2, tilted and off centre.
struct CongratulationAction::Entrance {
    const char* captionKey;
    float fromScale;
    float toScale;
    Vec2 holderPosition;
    float holderTilt;
    float holderScale;
};

void Congratulation::Build() {
    singleKillSprites = {"character/banner_green", "character/banner_blue", "character/banner_purple"};
    multiKillSprites = {"character/burst_orange", "character/burst_red", "character/burst_pink"};
    const auto holder = kit::Box(*this).Group("Holder", {1, 1});
    // Scale 0 keeps the picture unseen until the first banner, and each sequence ends there too.
    const auto picture = holder.Image(singleKillSprites.front()).Scale(0);
    imageHolder = holder.GetNode();
    image = picture;
    caption_ = picture.Text("", {.size = 110, .width = 580});
}

void CongratulationAction::OnEnter() {
    Character::OnKill().Add(this, &CongratulationAction::OnKill);
}

void CongratulationAction::OnExit() {
    Character::OnKill().Remove(this);
    sequence.Kill(true);
}

void CongratulationAction::OnKill(Character& killer, Character&) {
    if (!killer.IsPlayer()) return;
    // The exchange yields the frame of the previous kill. Kills in frames 100, 100 and 107 give
    // counts of 1, 2 and 1.
    if (std::exchange(frameCountOfLastKill, Time::FrameCount()) != Time::FrameCount()) currentFrameKill = 0;
    ++currentFrameKill;
}

void CongratulationAction::OnLateUpdate() {
    // Lets a banner start only in the frame of a kill, not again in the frames after it.
    if (frameCountOfLastKill != Time::FrameCount()) return;
    if (currentFrameKill == 1) {
        const auto& sprites = congratulation->singleKillSprites;
        Show(sprites, Random::Range(0, static_cast<int>(sprites.size())),
             {"Character/SingleKill", 0, 1.5f, {0, 0}, 0, 0.5f});
    } else {
        const auto& sprites = congratulation->multiKillSprites;
        // With three sprites, two kills give index 0, three give 1, and four or more stay at 2.
        Show(sprites, std::min(currentFrameKill - 2, static_cast<int>(sprites.size()) - 1),
             {"Character/MultiKill", 5, 1.2f, {100, 0}, 20, 0.8f});
    }
}

void CongratulationAction::Show(const std::vector<Sprite>& sprites, int index, const Entrance& entrance) {
    // A banner still running would otherwise fight the new one over the same scale.
    sequence.Kill();
    Image& image = *congratulation->image;
    image.SetSprite(sprites.at(index));
    image.SetNativeSize();
    // The index picks both picture and words: three kills give "Character/MultiKill1". Reordering
    // the sprites therefore means reordering the translations.
    kit::SetLabel(*congratulation->caption_, entrance.captionKey + std::to_string(index));

    Node& holder = *congratulation->imageHolder;
    holder.SetAnchoredPosition(entrance.holderPosition);
    holder.SetLocalEuler({0, 0, entrance.holderTilt});
    holder.SetLocalScale(entrance.holderScale);

    Node& picture = image.GetNode();
    picture.SetLocalScale(entrance.fromScale);
    // The banner takes 0.3 + 0.7 + 0.2 = 1.2 seconds in all.
    sequence = Tweens::Sequence(picture)
                   .Append(Tweens::Scale(picture, entrance.toScale, 0.3f).SetEase(Ease::OutElastic))
                   .AppendInterval(0.7f)
                   .Append(Tweens::Scale(picture, 0.0f, 0.2f).SetEase(Ease::InBack));
}

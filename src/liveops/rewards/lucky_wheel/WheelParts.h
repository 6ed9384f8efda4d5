// What both lucky wheels share: the wheel itself, its lights, and the lobby button with its not-yet message.
#pragma once

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class Button;
class Image;
class SpeechBubble;
class Text;

class LEDLuckyWheel : public Component {
public:
    // Every other light, in turn.
    void InitStatic() { Blink(false); }
    // All of them at once.
    void InitSpin() { Blink(true); }

private:
    static constexpr float timeBlink = 0.25f;

    void Build() override;
    void OnDisable() override { sequence.Kill(); }
    void Blink(bool together);

    std::vector<Ref<Node>> ledsOdd;
    std::vector<Ref<Node>> ledsEven;
    Tween sequence;
};

// A disc of six slots in a lit rim, under a pointer. Slot 0 is at the top, and the others follow clockwise.
class PrizeWheel : public Component {
public:
    static constexpr int NUMBER_PIECE_OF_WHEEL = 6;
    static constexpr int kSlotDegrees = 360 / NUMBER_PIECE_OF_WHEEL;
    static constexpr Vec2 kSize{900, 900};

    PrizeWheel(Sprite disc, Sprite rim) : disc_(disc), rim_(rim) {}

    Ref<Node> wheel;
    Ref<Node> cursor;
    Ref<LEDLuckyWheel> ledControl;
    // Empty nodes that turn with the disc, for the prizes.
    std::vector<Ref<Node>> slots;

    // The angle at which that slot rests under the pointer, after so many whole turns.
    static Vec3 CalculateAngle(int slot, int turns);
    // Through the whole angle.
    Tween TurnTo(Vec3 angles, float seconds);

private:
    void Build() override;

    Sprite disc_;
    Sprite rim_;
};

class LuckyWheelMessage : public Component {
public:
    // Says how many stages are left, counted against ten.
    void Init(int stepWheel);

private:
    void Build() override;

    Ref<SpeechBubble> lockMessage;
    Ref<Text> txtMessage;
};

// 170 x 200. It counts the stages to the next free spin, and opens the wheel when that is due.
class WheelButton : public Component {
protected:
    struct Progress {
        int step;
        int total;
    };

    virtual Progress CurrentProgress() const = 0;
    void Refresh(bool isUnlocked);
    void Start() override;

private:
    void Build() override;
    void SpriteSelection();
    void OnClickBtnSpin();

    Ref<Button> btnSpin;
    Ref<Text> txtSpinStep;
    Ref<Image> imgSpinStep;
    Ref<Image> imgFrame;
    Ref<Node> notification;
    Ref<LuckyWheelMessage> message;
    // While counting, and when a spin is due.
    std::vector<Sprite> fillSprite;
    Sprite defaultFrame = "wheel/icon";
};

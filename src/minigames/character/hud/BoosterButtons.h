// The character game's three boosters, paid for with rewarded videos. Freeze and vision are free the first time.
#pragma once

#include "engine/scene/Component.h"
#include "minigames/character/view/RenderPipeline.h"

class Button;

class FreezeButton : public Component {
public:
    static constexpr float kSeconds = 15;

    void Apply();
    // Starts the period, or starts it again.
    void ApplyFree();

    // True as the period begins and false as it ends. The button itself touches no character.
    Event<bool> OnFreezeChanged;

private:
    void Build() override;
    void OnEnable() override;

    Routine FreezePeriod();
    void FreezeAllEnemies() const { OnFreezeChanged.Emit(true); }
    void UnFreezeAllEnemies() const { OnFreezeChanged.Emit(false); }

    Ref<Button> button;
    Ref<Node> videoIcon;
};

class QuestTimeButton : public Component {
public:
    void Apply();
    void AddTime();

private:
    void Build() override;

    Ref<Button> button;
};

class VisionButton : public Component {
public:
    void Apply();
    // Hides the button too. The vision lasts until the game mode ends it.
    void ShowEnemies();
    void HideEnemies();

    RenderPipelineAsset defaultAsset;
    RenderPipelineAsset eyeAsset;
    bool IsVisionActive = false;

private:
    void Build() override;
    void OnEnable() override;
    void Update() override;

    Ref<Button> button;
    Ref<Node> suggestHand;
    Ref<Node> videoIcon;
    // The next use is the free one.
    bool showSuggestion = true;
    float current_time = 0;
};

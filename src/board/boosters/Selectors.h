// The hammer and the screwdriver while they wait for a target. Switching the node on starts a selection.
#pragma once

#include <optional>

#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

class ParticleSystem;
class WorldAPI;
enum class Booster;

// Hides the HUD, takes one tap on a target, and hands the level back when the tool is done.
class ToolSelector : public Component, public PointerHandler {
public:
    void OnPointerDown(const PointerEvent& event) override;

protected:
    struct Tool {
        Booster booster;
        const char* promptKey;

        // From the target to the hand's centre.
        float handDrop;
        LayerMask targets;
    };

    explicit ToolSelector(const Tool& tool) : tool_(tool) {}

    void Build() override;
    // Whether the hand has ever been shown for this tool.
    virtual bool WasUsed() const = 0;
    virtual void MarkUsed() = 0;
    // Something to point at on the first use.
    virtual std::optional<Vec3> ExampleTarget(const WorldAPI& board) const = 0;
    // False when the hit is no target after all. Otherwise it must lead to Finish.
    virtual bool Use(Node& hit, Vec2 screenPoint) = 0;
    void Finish();

private:
    void OnCreate() override;
    void OnEnable() override;

    void ShowTuts(Vec3 worldPosition);
    void Leave();

    Tool tool_;
    Ref<Node> handRectTransform;
    // A target is taken, and further taps are ignored.
    bool isLock = false;
};

class ChainSelector : public ToolSelector {
public:
    ChainSelector();

    static bool GetUseChainSelector();
    static void SetUseChainSelector();

private:
    bool WasUsed() const override { return GetUseChainSelector(); }
    void MarkUsed() override { SetUseChainSelector(); }
    std::optional<Vec3> ExampleTarget(const WorldAPI& board) const override;
    bool Use(Node& hit, Vec2 screenPoint) override;
};

class BoltSelector : public ToolSelector {
public:
    BoltSelector();

    static bool GetUseBoltSelector();
    static void SetUseBoltSelector();

private:
    void Build() override;
    bool WasUsed() const override { return GetUseBoltSelector(); }
    void MarkUsed() override { SetUseBoltSelector(); }
    std::optional<Vec3> ExampleTarget(const WorldAPI& board) const override;
    bool Use(Node& hit, Vec2 screenPoint) override;
    void PlayTouchFX(const Node& screw);

    Ref<ParticleSystem> FXTouch;
    Ref<Node> FXTouchRectTransform;
};

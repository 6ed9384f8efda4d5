// The base of what the player operates. It catches the pointer in its node's rectangle and needs no graphic.
#pragma once

#include <string>

#include "engine/ui/Pointer.h"
#include "engine/ui/UiElement.h"

class Control : public UiElement, public PointerHandler {
public:
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    // Also asks the canvas groups above.
    bool IsUsable() const;
    bool IsPressed() const { return pressed_; }
    // How often a click has reached it while it was usable.
    int Activations() const { return activations_; }

    // Gives it the id "<owner's class>.<field>", by which scripts find it.
    void Identify(const Component& owner, std::string_view field);
    void SetControlId(std::string id) { controlId_ = std::move(id); }
    const std::string& ControlId() const { return controlId_; }

    // Widens the area that catches the pointer on every side.
    float HitPadding() const { return hitPadding_; }
    void SetHitPadding(float padding) { hitPadding_ = padding; }

    // For motion, sound and look. Every press is followed by one release, with or without a click.
    Event<> Pressed;
    Event<> Released;
    Event<bool> InteractableChanged;

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) final;

protected:
    // A click while usable.
    virtual void Activate() {}
    void OnDisable() override;

private:
    void Release();

    std::string controlId_;
    float hitPadding_ = 0;
    bool interactable_ = true;
    bool pressed_ = false;
    int activations_ = 0;
};

// What dresses the bars, the chains and the panel in the player's equipped skins.
#pragma once

#include <optional>
#include <vector>

#include "board/level/BarShapes.h"
#include "board/look/PieceLook.h"
#include "board/physics/PhysicHelper.h"
#include "engine/scene/Component.h"

namespace look {
class PanelLook;
}

// On a bar's root.
class BarSkin : public Component {
public:
    void ChangeSkin();
    // The equipped theme; nothing when it is one that has no materials.
    std::optional<look::BarTheme> SetThemeData() const;
    void DissolveOut(float duration);

    Ref<look::PieceLook> Bar() const { return bar; }
    LinkLayer M_layer() const { return m_layer; }
    BarID M_BarID() const { return m_BarID; }

    Ref<look::PieceLook> bar;
    LinkLayer m_layer = LinkLayer::Link;
    BarID m_BarID = BarID::BAR;

private:
    void Start() override;
};

// On a chain's root.
class ChainSkin : public Component {
public:
    LinkLayer M_layer() const { return m_layer; }

    std::vector<Ref<look::PieceLook>> nodes;
    LinkLayer m_layer = LinkLayer::Link;
};

// The panel behind the pieces.
class BoardController : public Component {
public:
    void GetBoard();
    void DisableBoard() { SetActive(false); }

private:
    void Build() override;
    void Start() override;

    Ref<look::PanelLook> panel_;
};

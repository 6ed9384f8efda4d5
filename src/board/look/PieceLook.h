// Dresses its node as a bar of any outline, or as one link of a chain.
#pragma once

#include <vector>

#include "engine/render/MeshShapes.h"
#include "engine/scene/Component.h"

class MeshRenderer;

namespace look {

enum class BarTheme { Wood, Metal };

// In the node's xy plane.
struct BarShape {
    Contour outline;
    // The centres of the screw holes.
    std::vector<Vec2> holes;
    // Openings of other shapes, such as the middle of a ring.
    std::vector<Contour> cutouts;
};

class PieceLook : public Component {
public:
    void ShowBar(const BarShape& shape);
    // Along the node's x axis, `length` from joint to joint. Every other link of a chain is seen edge on.
    void ShowChainLink(float length, bool edgeOn);
    // The eye at a chain's end, which takes a screw.
    void ShowChainRing();
    // Takes another's shape and colour: for debris.
    void ShowCopyOf(const PieceLook& other);

    // `colour` is the link layer's index, 0..7; 8..15 are the second tones.
    void SetColour(BarTheme theme, int colour);
    // From 0, whole, to 1 and above, gone.
    void SetDissolve(float edge);

private:
    void Build() override;
    void LateUpdate() override;
    void Show(Mesh body, const Contour& outline, const std::vector<Contour>& openings, bool chain);

    Ref<MeshRenderer> body_;
    Ref<MeshRenderer> border_;
    Ref<MeshRenderer> side_;
    Ref<MeshRenderer> outline_;
    Ref<MeshRenderer> shadow_;
    // White where it takes the piece's colour, black where the dark edge.
    std::shared_ptr<const Mesh> unpainted_;
    BarTheme theme_ = BarTheme::Wood;
    int colour_ = 0;
    bool chain_ = false;
};

}  // namespace look

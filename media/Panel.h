#pragma once
#include "media/PanelPiece.h"
#include "media/QuadNode.h"

// A dark window in the virtual screen with a framed border of eight pieces: one edge texture
// serves two edges and one corner texture four corners, mirrored by negative extents.
class Panel : public QuadNode {
public:
    enum Piece { Top, Bottom, Left, Right, TopLeft, TopRight, BottomLeft, BottomRight, PieceCount };
    static constexpr float kBorder = 0.25f;

    Panel();
    Panel(const Panel&) = delete;
    Panel& operator=(const Panel&) = delete;

    // Places the pieces around the current width and height.
    void layout();
    // Moves the window at once, without interpolation.
    void moveBy(float dx, float dy);
    void update() override;
    void draw() override;

    // One quad from (0, 0) to (w, h) with the whole texture.
    static void drawQuad(float w, float h);

    PanelPiece pieces[PieceCount];
    float width = 0.0f;
    float height = 0.0f;
};

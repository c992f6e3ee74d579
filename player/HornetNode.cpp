/*
 * Draws a hornet's trail in immediate-mode OpenGL as a ribbon that fades towards its edges and its
 * tail. The colour and width tables are shared by every node and hold zeros until buildRamps has
 * filled them, so that has to happen before the first draw. draw() then joins neighbouring trail
 * points with one strip per pair.
 */
#include "player/HornetNode.h"

#include <GL/gl.h>

namespace {

struct Rgba {
    float r, g, b, a;
};

// For entry i: the edge colour and the centre colour of the ribbon, and its width factor.
Rgba gRamps[3][HornetNode::kTrail][2];
float gAlphas[HornetNode::kTrail];

void setColour(const Rgba& c)
{
    glColor4f(c.r, c.g, c.b, c.a);
}

} // namespace

HornetNode::HornetNode(float w, float h)
{
    halfWidth = w;
    halfHeight = h;
    bucket = 6;
}

void HornetNode::buildRamps()
{
    for (int i = 0; i < kTrail; ++i) {
        // Falls from 1 at entry 0 to 1/15 at entry 14 and serves as both centre opacity and width
        // factor. Its square in the two weaker channels takes the colour from white towards the
        // pure hue: entry 5 has f 0.67 and f2 0.44.
        const float f = static_cast<float>(kTrail - i) / kTrail;
        const float f2 = f * f;
        gRamps[0][i][0] = {f2, 1.0f, f2, 0.0f};
        gRamps[0][i][1] = {f2, 1.0f, f2, f};
        gRamps[1][i][0] = {f2, f2, 1.0f, 0.0f};
        gRamps[1][i][1] = {f2, f2, 1.0f, f};
        gRamps[2][i][0] = {1.0f, f2, f2, 0.0f};
        gRamps[2][i][1] = {1.0f, f2, f2, f};
        gAlphas[i] = f;
    }
}

void HornetNode::vertex(const Vector3& p) const
{
    // The loaded matrix already carries eyePosition, so it is taken off here; z is dropped and the
    // ribbon stays flat.
    glVertex2f(p.x - eyePosition.x, p.y - eyePosition.y);
}

void HornetNode::draw()
{
    const Matrix4 placed(renderRotation, eyePosition);
    glLoadMatrixf(placed.m);
    const int c = (colour >= 0 && colour <= 2) ? colour : 0;
    const Rgba(&ramp)[kTrail][2] = gRamps[c];
    const Rgba white{1.0f, 1.0f, 1.0f, 1.0f};
    const Rgba clear{1.0f, 1.0f, 1.0f, 0.0f};

    auto segment = [&](int j, int k, float aj, float ak) {
        // Entries k (nearer the tail) and j (nearer the head).
        const TrailEntry& a = trail[k];
        const TrailEntry& b = trail[j];
        glBegin(GL_TRIANGLE_STRIP);
        setColour(ramp[k][0]);
        vertex(a.point - a.side * ak);
        setColour(ramp[j][0]);
        vertex(b.point - b.side * aj);
        setColour(ramp[k][1]);
        vertex(a.point);
        setColour(ramp[j][1]);
        vertex(b.point);
        setColour(ramp[k][0]);
        vertex(a.point + a.side * ak);
        setColour(ramp[j][0]);
        vertex(b.point + b.side * aj);
        glEnd();
    };

    if (collidable) {
        const TrailEntry& head = trail[0];
        if (trailLength > 0 && renderPosition.x + renderWorldPosition.x - head.point.x != 0.0f &&
            renderPosition.y + renderWorldPosition.y - head.point.y != 0.0f) {
            glBegin(GL_TRIANGLE_STRIP);
            setColour(clear);
            vertex(head.point - head.side * 0.6f);
            setColour(white);
            vertex(renderWorldPosition);
            vertex(head.point);
            setColour(clear);
            vertex(head.point + head.side * 0.6f);
            glEnd();
        }
        for (int k = 0; k < trailLength - 1 && k + 1 < kTrail; ++k) {
            float ak = gAlphas[k];
            float ak1 = gAlphas[k + 1];
            // Behind the head the ribbon first widens: points 0 to 3 get half-width factors 8/15,
            // 9/15, 10/15 and 11/15, and these three segments agree at their shared points.
            if (k < 3) {
                const float m = (2.0f * k - 6.0f) / 15.0f;
                ak = gAlphas[k + 1] + m;
                ak1 = gAlphas[k] + m;
            }
            segment(k, k + 1, ak, ak1);
        }
    } else if (trailLength > 1) {
        // Takes the last trailLength entries: a length of 5 draws segments 10-11 to 13-14. The
        // length must not exceed kTrail, or the start index would be negative.
        for (int j = kTrail - trailLength; j < kTrail - 1; ++j)
            segment(j, j + 1, gAlphas[j], gAlphas[j + 1]);
    }
    // OpenGL keeps the current colour after this call, so white is put back for whatever is drawn
    // next.
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
}

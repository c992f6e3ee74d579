/*
 * Draws a tube whose surface appears to move because only the texture matrix changes. In each step
 * storePrevious() must run before update(), so that interpolate() can blend the old and new phase
 * into the renderPhase that draw() uses.
 */
#include "frontend/MenuTunnel.h"

#include "media/RenderBucket.h"

#include <GL/gl.h>
#include <GL/glu.h>

MenuTunnel::MenuTunnel()
{
    bucket = RenderBucket::Unlit;
    position.set(0.0f, 0.0f, -70.0f);
}

void MenuTunnel::storePrevious()
{
    RenderNode::storePrevious();
    previousPhase = phase;
}

void MenuTunnel::update() { phase += kPhaseStep; }

void MenuTunnel::interpolate(float t)
{
    RenderNode::interpolate(t);
    renderPhase = (1.0f - t) * previousPhase + t * phase;
}

void MenuTunnel::draw()
{
    // Turning the test off also stops depth writes, so the tube cannot hide what is drawn later.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_FOG);
    glFogi(GL_FOG_MODE, GL_LINEAR);
    glFogf(GL_FOG_START, 30.0f);
    glFogf(GL_FOG_END, 80.0f);
    const GLfloat black[4] = {0.0f, 0.0f, 0.0f, 0.0f};
    glFogfv(GL_FOG_COLOR, black);

    glMatrixMode(GL_TEXTURE);
    glPushMatrix();
    glScalef(5.0f, 0.5f, 5.0f);
    glTranslatef(0.0f, renderPhase, 0.0f);

    // A zero list means none exists yet; dropList() restores that state, so the next draw rebuilds
    // the tube.
    if (displayList == 0) {
        displayList = glGenLists(1);
        glNewList(displayList, GL_COMPILE);
        GLUquadric* quadric = gluNewQuadric();
        gluQuadricNormals(quadric, GLU_NONE);
        gluQuadricOrientation(quadric, GLU_INSIDE);
        gluQuadricTexture(quadric, GL_TRUE);
        gluCylinder(quadric, 6.0, 15.0, 60.0, 40, 40);
        gluDeleteQuadric(quadric);
        glEndList();
    }
    glCallList(displayList);

    glLoadIdentity();
    glScalef(5.0f, 0.5f, 5.0f);
    // The second layer sits half a texture unit across before scaling and scrolls at 0.8 of the
    // speed: 0.01 per step against 0.0125.
    glTranslatef(0.5f, renderPhase * 0.8f, 0.0f);
    glEnable(GL_BLEND);
    // Multiplies this layer into the colours already drawn.
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glCallList(displayList);

    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glDisable(GL_FOG);
}

void MenuTunnel::dropList()
{
    if (displayList != 0)
        glDeleteLists(displayList, 1);
    displayList = 0;
}

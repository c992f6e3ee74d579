/*
 * Opens a 640x480 OpenGL window and clears it to black on each frame, ignoring the render list.
 * init must run first, because it creates the GL context.
 */
#include "engine/ApplicationWindow.h"

#include <GL/gl.h>
#include <SDL.h>

#include <string>

#include "engine/Log.h"

void ApplicationWindow::init() {
    gLog << "Setting video mode 640x480...";
    if (!SDL_SetVideoMode(640, 480, 0, SDL_OPENGL)) {
        gLog << "failed" << std::endl;
        throw std::string("ApplicationWindow.init : cannot open the video mode");
    }
    gLog << "done" << std::endl;
}

void ApplicationWindow::renderFrame(RenderList&) {
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

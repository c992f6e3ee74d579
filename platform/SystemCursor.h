#pragma once

// The desktop's own mouse pointer over the game window.
class SystemCursor {
public:
    // Hides it while the pointer keeps reporting where it is. Hiding it through SDL_ShowCursor
    // makes the SDL 1.2 layer over SDL2 switch a full-screen window to relative mouse mode, in
    // which the absolute position no longer moves; a transparent cursor hides it without that.
    static void hide();
};

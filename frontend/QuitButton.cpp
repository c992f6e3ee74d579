/*
 * Queues SDL_QUIT, the same event that closing the window produces.
 */
#include "frontend/QuitButton.h"

#include <SDL/SDL.h>

void QuitButton::activate()
{
    SDL_Event event;
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

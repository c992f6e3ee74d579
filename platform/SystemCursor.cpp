/*
 * Swaps the pointer for an 8x8 cursor with no visible pixels, built on first use and tried again
 * on the next call if SDL could not make it.
 */
#include "platform/SystemCursor.h"

#include <SDL/SDL.h>

void SystemCursor::hide()
{
    static SDL_Cursor* blank = nullptr;
    if (!blank) {
        static Uint8 data[8] = {0};
        static Uint8 mask[8] = {0};
        blank = SDL_CreateCursor(data, mask, 8, 8, 0, 0);
    }
    if (blank)
        SDL_SetCursor(blank);
}

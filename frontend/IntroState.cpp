/*
 * Plays a fixed timeline counted in steps. enter() loads both logos and the three tracks ahead,
 * sets the quad to black and starts the first jingle. Each step() then moves one grey level up or
 * down, swaps the logo and starts music at set counts, and adds one to the count. At the last step
 * it names the menu as the next state in the profile and sets finished.
 */
#include "frontend/IntroState.h"

#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Profile.h"
#include "media/Renderer.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"

#include <SDL/SDL.h>

namespace {

const char* const kStudioLogo = "logoquiven.tga";
const char* const kGameLogo = "logo-ko.tga";
const char* const kStudioJingle = "data/bin/logo-quiven.bin";
const char* const kGameJingle = "data/bin/logo-ko.bin";
const char* const kTitleMusic = "data/bin/main.bin";

void setLevel(float* colour, float level)
{
    colour[0] = colour[1] = colour[2] = level;
}

}  // namespace

void IntroState::enter()
{
    if (gTextureManager) {
        // The game's logo goes into the cache now, so its step does not stall.
        logoQuad.texture0 = gTextureManager->getTexture(kGameLogo);
        // The studio logo is fetched second because texture0 must hold it when the first fade
        // begins.
        logoQuad.texture0 = gTextureManager->getTexture(kStudioLogo);
    }
    if (gSoundManager) {
        gSoundManager->loadMusic(kStudioJingle);
        gSoundManager->loadMusic(kGameJingle);
        gSoundManager->loadMusic(kTitleMusic);
    }
    setLevel(logoQuad.colour, 0.0f);
    setLevel(logoQuad.previousColour, 0.0f);
    setLevel(logoQuad.renderColour, 0.0f);
    finished = 0;
    stepCount = 0;

    if (Renderer* r = dynamic_cast<Renderer*>(renderer))
        r->camera = &camera;
    roots.clear();
    addRoot(&logoQuad);

    SDL_Delay(500);
    if (gSoundManager)
        gSoundManager->playMusicOnce(kStudioJingle, 0);
    resetTimer();
}

void IntroState::step()
{
    // Escape moves the count to 312, so the finishing branch below runs in this same step and a
    // logo or music step still ahead is skipped.
    if (gKeyboard && gKeyboard->keyHit(27))
        stepCount = kLastStep;

    const int c = stepCount;
    float f = logoQuad.colour[0];
    // At 0.025 a step a fade takes about 40 steps: in from step 0, out from 101, and the second
    // logo in from 150. Between fades the level is left as it is.
    if (f < 1.0f && c < 50) {
        f += 0.025f;
    } else if (f > 0.0f && 100 < c && c < 150) {
        f -= 0.025f;
    } else if (f < 1.0f && c < 200) {
        if (c == kGameLogoStep && gTextureManager)
            logoQuad.texture0 = gTextureManager->getTexture(kGameLogo);
        f += 0.025f;
    } else if (c >= kLastStep) {
        if (profile)
            profile->nextStateId = Profile::Menu;
        finished = 1;
    }
    setLevel(logoQuad.colour, f);

    if (c == kGameLogoStep && gSoundManager)
        gSoundManager->playMusic(kGameJingle, 0);
    if (c == kTitleMusicStep) {
        if (gSoundManager)
            gSoundManager->playMusic(kTitleMusic, 0);
        // MenuState::enter() reads NoState as a sign that the title music is already playing and
        // does not start it again.
        if (profile)
            profile->stateId = Profile::NoState;
    }
    stepCount = c + 1;
}

/*
 * Plays the pooled flash left by a hornet's hit. spawn() takes the next pool entry, replaces its
 * sprite so nothing of the last use remains, and picks the texture by colour; update() then
 * advances a counter that decides between growing, darkening and dying.
 */
#include "player/HornetImpact.h"

#include "engine/Globals.h"
#include "media/TextureManager.h"

RingPool<HornetImpact>& HornetImpact::pool()
{
    static RingPool<HornetImpact> flashes(kPoolSize);
    return flashes;
}

HornetImpact* HornetImpact::spawn(const Vector3& position, int colour)
{
    static const char* const kTextures[3] = {"impact_hornets.tga", "impact_hornets_b.tga", "impact_hornets_r.tga"};
    HornetImpact& flash = pool().next();
    flash.counter = 0;
    flash.sprite = Sprite();
    flash.sprite.setFrameCount(0);
    flash.sprite.loop = 0;
    flash.sprite.halfSize = 0.5f;
    flash.sprite.position = position;
    flash.sprite.previousPosition = position;
    // A colour outside 0..2 uses the first texture, which keeps the index inside the table.
    if (gTextureManager)
        flash.sprite.texture0 = gTextureManager->getTexture(kTextures[(colour >= 0 && colour <= 2) ? colour : 0]);
    return &flash;
}

void HornetImpact::update()
{
    ++counter;
    // Steps 1 to 4 grow the half size from 0.5 to 2.5, steps 5 to 12 darken the colour from 1.0 to
    // 0.125, and step 13 marks the sprite dead.
    if (counter < 5) {
        sprite.halfSize += 0.5f;
    } else if (counter <= 12) {
        const float c = (13 - counter) * 0.125f;
        sprite.colour = Vector3(c, c, c);
    } else {
        sprite.dead = 1;
    }
}

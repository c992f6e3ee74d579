/*
 * Sets up a particle system from the enemy definition and hangs it under the model, keeping fade
 * step and burst in range.
 */
#include "world/ReactorEnemy.h"

#include "engine/DataNumber.h"
#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "media/TextureManager.h"

ReactorEnemy::ReactorEnemy(const Vector3& position, const EnemyDefinition& definition_)
    : StandardEnemy(position, definition_)
{
    reactor.texture0 = gTextureManager->getTexture(definition.reactorTexture);
    reactor.speed = definition.reactorSpeed;
    reactor.spread = definition.reactorDisperse;
    // From data: a fade step of 0 would keep every particle for ever, a negative burst wrap around.
    const int fade = DataNumber::toInt(definition.reactorDeath);
    reactor.fadeStep = fade < 1 ? 1u : static_cast<uint32_t>(fade);
    reactor.burst = definition.reactorBurst < 0 ? 0u : static_cast<uint32_t>(definition.reactorBurst);
    reactor.bucket = RenderBucket::Additive;
    // Both positions start equal, so the first frame has no movement to blend.
    reactor.position = definition.reactorPosition;
    reactor.previousPosition = definition.reactorPosition;
    // The child is a member of this enemy, not a separate allocation, so the model must not delete
    // it.
    model.addChild(&reactor);
}

/*
 * Builds six particle layers, three at y = 23 and three at y = -23, and steps them 200 times in
 * the constructor; execute then merely hands them to the game's root list.
 */
#include "world/StarfieldCommand.h"

#include "media/ParticleSystem.h"
#include "media/TextureManager.h"
#include "world/GameState.h"

namespace {
struct LayerSetting {
    float y;
    float speed;
    unsigned fadeStep;
    unsigned period;
};
const LayerSetting kSettings[StarfieldCommand::kLayers] = {
    {23.0f, 0.7f, 1, 3}, {23.0f, 1.5f, 2, 5}, {23.0f, 1.1f, 2, 4},
    {-23.0f, 0.7f, 1, 3}, {-23.0f, 1.5f, 2, 5}, {-23.0f, 1.1f, 2, 4},
};
const int kPrefillSteps = 200;
const float kHalfPi = 1.5707964f;
}  // namespace

StarfieldCommand::StarfieldCommand() {
    // The layers share one texture pointer, which is null when there is no texture manager.
    Texture* star = gTextureManager ? gTextureManager->getTexture("star.tga") : nullptr;
    for (int i = 0; i < kLayers; ++i) {
        layers[i] = std::make_unique<ParticleSystem>();
        ParticleSystem& layer = *layers[i];
        layer.texture0 = star;
        layer.halfSize = 0.17f;
        layer.spread = 25.0f;
        layer.dieOffScreen = 0;
        layer.colourMode = 0;
        layer.position = Vector3(90.0f, kSettings[i].y, -70.0f);
        layer.speed = kSettings[i].speed;
        layer.fadeStep = kSettings[i].fadeStep;
        layer.period = kSettings[i].period;
        layer.rotation.rotateY(-kHalfPi);
    }
    // Pre-run the layers so the sky is already full when first shown.
    for (int step = 0; step < kPrefillSteps; ++step)
        for (auto& layer : layers) {
            layer->storePrevious();
            layer->updateWorld();
        }
}

// Defined here, where ParticleSystem is a complete type, because unique_ptr needs the full type to
// delete it.
StarfieldCommand::~StarfieldCommand() = default;

void StarfieldCommand::preload() {
    if (gTextureManager)
        gTextureManager->getTexture("star.tga");
}

bool StarfieldCommand::execute() {
    for (auto& layer : layers) {
        layer->parent = nullptr;
        // The list receives raw pointers while the unique_ptr members keep ownership, so this
        // command must outlive their use in roots.
        gLevelGame->roots.push_back(layer.get());
    }
    return true;
}

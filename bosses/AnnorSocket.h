#pragma once
#include <cstdint>

#include "engine/Enemy.h"
#include "media/MeshNode.h"

// A side socket of the final boss. Hits drain the boss's shared pool; once the boss lets it go it
// either drops away (the lower one) or is blown off with the core set free (the upper one).
class AnnorSocket : public Enemy {
public:
    explicit AnnorSocket(int difficulty);

    // Takes a hit from the boss's pool: never a kill, never paid.
    static bool drainPool(Shot& shot);
    // Gives the shared material of a part's mesh the parts' look.
    static void lightMaterial(MeshNode& node);

    Node* getNode() override { return &node; }
    void update() override;
    bool isCounted() override { return true; }
    bool isTargetable() override { return false; }
    bool takeDamage(Shot& shot) override { return drainPool(shot); }
    void onDestroyed() override {}
    int32_t getCash() override { return 0; }
    int32_t getPoints() override { return 0; }

    int difficulty;
    MeshNode node;
    int32_t stepCounter = 0;
    float fallSpeed = 0.22f;
    bool drop = false;
    bool blowOff = false;
};

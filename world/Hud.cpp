/*
 * Lays out the panel's labels, icons and gauge as members and links them as children according to
 * the mode. The constructor sets places that do not change, init adds font and textures once those
 * exist, and reset picks the children and starts the shown numbers at the ship's values. update
 * then moves the shown numbers toward the ship's and rewrites the texts. ship and the mode flags
 * must be set before reset, which reads them.
 */
#include "world/Hud.h"

#include <cstdio>

#include "engine/Globals.h"
#include "media/TextureManager.h"
#include "player/PlayerShip.h"

namespace {
void place(TextLabel& label, float x, float y, bool centred) {
    label.position = Vector3(x, y, 0.0f);
    label.previousPosition = label.position;
    label.centred = centred ? 1 : 0;
}
}  // namespace

Hud::Hud() {
    scoreCaption.text = "SCORE";
    cashCaption.text = "CASH";
    place(timeCaption, 18.0f, 29.0f, true);
    place(clockLabel, 18.0f, 28.0f, true);
    place(scoreCaption, 18.0f, 2.0f, true);
    place(cashCaption, 37.0f, 2.0f, true);
    place(scoreLabel, 18.0f, 1.0f, true);
    place(cashLabel, 37.0f, 1.0f, true);
    place(fpsLabel, 37.0f, 29.0f, false);
    place(livesLabel, 2.0f, 29.0f, false);
    livesIcon.halfSize = 1.0f;
    livesIcon.bucket = 11;
    livesIcon.position = Vector3(0.5f, 14.5f, 0.0f);
    livesIcon.previousPosition = livesIcon.position;
    for (int i = 0; i < kBombIcons; ++i) {
        HudIcon& icon = bombIcons[i];
        icon.halfSize = 0.8f;
        icon.bucket = 10;
        icon.position = Vector3(0.75f + 1.15f * static_cast<float>(i), 0.75f, 0.0f);
        icon.previousPosition = icon.position;
    }
    energyGauge.position = Vector3(2.0f, 1.0f, 0.0f);
    energyGauge.previousPosition = energyGauge.position;
    energyGauge.bucket = 10;
}

void Hud::init() {
    for (TextLabel* label : {&timeCaption, &clockLabel, &scoreCaption, &cashCaption, &scoreLabel, &cashLabel,
                             &fpsLabel, &livesLabel})
        label->setFont(gFont);
    if (gTextureManager) {
        Texture* bomb = gTextureManager->getTexture("bomb.tga");
        for (HudIcon& icon : bombIcons)
            icon.texture0 = bomb;
        livesIcon.texture0 = gTextureManager->getTexture("KrailOskir.tga");
    }
    livesIcon.bucket = 11;
}

void Hud::reset() {
    shownScore = ship ? ship->score : 0;
    shownCash = ship ? ship->cash : 0;
    timeCaption.text.clear();
    clockLabel.text.clear();
    time = 0;
    // The children are members of this object, so they are unlinked and not deleted. Their parent
    // is cleared first because some may not be linked again in the new mode.
    for (Node* child : children)
        child->parent = nullptr;
    children.clear();
    if (swarmMode && !shopMode) {
        addChild(&energyGauge);
    } else {
        for (HudIcon& icon : bombIcons)
            addChild(&icon);
    }
    if (shopMode) {
        for (Node* node : std::initializer_list<Node*>{&livesIcon, &livesLabel, &cashCaption, &cashLabel})
            addChild(node);
        return;
    }
    for (Node* node : std::initializer_list<Node*>{&livesIcon, &livesLabel, &clockLabel, &timeCaption, &scoreLabel,
                                                   &scoreCaption, &cashCaption, &cashLabel, &fpsLabel})
        addChild(node);
}

// A target below the shown value is taken over at once. Gaps over 40 close by a twentieth per
// call, so 0 toward 100 shows 5; smaller ones close by 2 without overshooting, so 99 toward 100
// shows 100.
int Hud::countUp(int shown, int target) {
    const int d = target - shown;
    if (d < 0)
        return target;
    if (d > 40)
        return static_cast<int>(shown + d * 0.05);
    if (d > 0)
        return shown + 2 > target ? target : shown + 2;
    return shown;
}

// A second has 20 steps, so a step is 5 hundredths: 1234 steps give 1:01:70.
std::string Hud::clockText(int steps) {
    char text[32];
    std::snprintf(text, sizeof text, "%d:%02d:%02d", steps / 1200, (steps % 1200) / 20, (steps % 20) * 5);
    return text;
}

void Hud::update() {
    char text[32];
    if (showFps) {
        std::snprintf(text, sizeof text, "%d", fps);
        fpsLabel.text = text;
    } else {
        fpsLabel.text.clear();
    }
    // The frame rate above needs no ship, so it is shown even without one.
    if (!ship)
        return;
    shownScore = countUp(shownScore, ship->score);
    energyGauge.value = ship->hornetEnergy;
    energyGauge.maximum = ship->hornetEnergyMax;
    shownCash = countUp(shownCash, ship->cash);
    if (time > 0) {
        timeCaption.text = "TIME";
        clockLabel.text = clockText(time);
    } else {
        timeCaption.text.clear();
        clockLabel.text.clear();
    }
    scoreLabel.text = formatNumber(shownScore);
    cashLabel.text = formatNumber(shownCash);
    std::snprintf(text, sizeof text, "X %d", ship->lives);
    livesLabel.text = text;
    for (int i = 0; i < kBombIcons; ++i) {
        // With 2 bombs the first two icons are lit and the others dimmed; beyond 5 the row just
        // stays fully lit.
        const float grey = i < ship->bombs ? 1.0f : 0.15f;
        bombIcons[i].setColour(grey, grey, grey);
    }
}

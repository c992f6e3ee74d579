/*
 * Runs the shop: shows one item at a time with a live demonstration, prices it and turns the
 * buttons' requests into dialogs, captions and the move to the next stage. init builds what lasts
 * across visits, enter resets the context and the root list for a new visit, and step does one
 * tick. The buttons and the shop talk through the shared context, where the price left by one step
 * is what the next step's controls find. The demonstration ship borrows the player's own weapon
 * objects, so what is done to them for the show has to be undone in the same step.
 */
#include "frontend/ShopState.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Globals.h"
#include "engine/Log.h"
#include "engine/Profile.h"
#include "media/AnimatedLight.h"
#include "media/Camera.h"
#include "media/Font.h"
#include "media/MeshManager.h"
#include "media/MouseCursor.h"
#include "media/Renderer.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "player/Weapon.h"
#include "world/Hud.h"

float targetPhase = 0.0f;
float demoBobPhase = 0.0f;
float demoBombPhase = 0.0f;

namespace {

const char* const kShopMusic = "data/bin/shop.bin";
const char* const kBackdrop = "backShop.tga";

bool demoBobStarted = false;

void setRgb(float* c, float r, float g, float b)
{
    c[0] = r;
    c[1] = g;
    c[2] = b;
}

// The same point as current, previous and world position: the node never interpolates.
void pin(Node& node, const Vector3& p)
{
    node.position = p;
    node.previousPosition = p;
    node.worldPosition = p;
    node.previousWorldPosition = p;
}

void placeLabel(TextLabel& label, float x, float y)
{
    label.position.set(x, y, 0.0f);
    // With both positions equal the label does not slide in from the origin.
    label.previousPosition = label.position;
    label.centred = 1;
}

const Vector3 kWhite(1.0f, 1.0f, 1.0f);
const Vector3 kRed(1.0f, 0.3f, 0.3f);
const Vector3 kPrimaryColour(1.0f, 0.8f, 0.4f);
const Vector3 kSecondaryColour(0.4f, 0.9f, 0.7f);

}  // namespace

ShopState::ShopState() = default;

// One subtraction is enough, as a step of 0.1 passes the limit by far less than a turn: 6.2 goes
// to 6.3 and wraps to about 0.017.
void ShopState::advancePhase(float& phase)
{
    phase += 0.1f;
    if (phase > 2.0f * kPi)
        phase -= 2.0f * kPi;
}

// Three parts to a stage: index 11 gives 11 / 3 + 1 = 4 and 11 % 3 + 1 = 3, so "4-3" is the last
// caption before the final one.
std::string ShopState::stageCaption(int stage)
{
    if (stage >= 12)
        return "ENTERING FINAL STAGE";
    char text[48];
    std::snprintf(text, sizeof text, "ENTERING STAGE %d-%d", stage / 3 + 1, stage % 3 + 1);
    return text;
}

std::string ShopState::amountText(int amount)
{
    std::string text = amount < 0 ? "-" + formatNumber(-amount) : formatNumber(amount);
    // The sign and the commas count towards the width: "1,500" gets three blanks in front, and a
    // text of 8 characters or more is left as it is.
    if (text.size() < 8)
        text.insert(0, 8 - text.size(), ' ');
    return text;
}

void ShopState::setCaption(Button& button, const std::string& caption)
{
    button.label.text = caption;
    button.label.centred = 1;
    button.label.setFont(gFont);
}

void ShopState::settleWindow(Node& window)
{
    // The first pass brings the world transforms up to date; the second stores those as the
    // previous ones, so that the two agree.
    for (int i = 0; i < 2; ++i) {
        window.storePrevious();
        window.updateWorld();
    }
}

// ---------------------------------------------------------------------------------------------
// Set-up

void ShopState::init()
{
    initTimer();
    camera->position.z = 60.0f;
    camera->previousPosition.z = 60.0f;
    pin(noTarget, Vector3(60.0f, 0.0f, 0.0f));
    noTarget.renderPosition = noTarget.position;

    demoShip.profile = profile;
    demoShip.reset();
    // Set again so that the ship holds the profile whatever reset does to the field.
    demoShip.profile = profile;
    demoShip.controller = &demoControls;
    demoShip.mode = PlayerShip::kPlay;

    // presentItem uses the charge's node for whichever item is on show, so it has to exist before
    // the first step.
    demoBomb = std::make_unique<DemoBomb>();
    demoBomb->detonate(Vector3(0.0f, 0.0f, -30.0f));

    Node& model = demoShip.model;
    model.position.x = -15.0f;
    model.parent = nullptr;
    settleWindow(model);
    // For the demonstration nodes dead means not among the roots. showDemo links only a dead node,
    // so the model has to start that way.
    model.dead = 1;

    if (ship) {
        // This order fixes the item numbers used elsewhere: the tour's 3 and 9 are the side shoot
        // and the hornets, and the 5 that step tests for is the automatic turret. The pointers go
        // to the player's own weapons, not to copies.
        Weapon* order[ShopContext::kWeaponCount] = {
            &ship->pulseGun,      &ship->heatSeekerMissiles, &ship->photonCannon, &ship->sideShoot,
            &ship->mk2MachineGun, &ship->automaticTurret,    &ship->tachyonGun,   &ship->sonicWaves,
            &ship->plasmaTorpedoes, &ship->hornets,
        };
        for (int i = 0; i < ShopContext::kWeaponCount; ++i)
            playerWeapons[i] = order[i];
    }
    for (int i = 0; i < ShopContext::kWeaponCount; ++i)
        context.items[i] = playerWeapons[i];

    // The buttons hold the address of the context member, so enter can assign a fresh ShopContext
    // to it without wiring them again.
    for (ShopButton* b : std::initializer_list<ShopButton*>{&nextButton, &prevButton, &buyButton, &saveButton,
                                                            &startButton, &replaceDialog.yesButton,
                                                            &replaceDialog.noButton, &tutorialDialog.yesButton,
                                                            &tutorialDialog.noButton})
        b->context = &context;
    saveDialog.context = &context;

    // PREV, BUY and NEXT form a ring, with SAVE and START below trading places either way. Down
    // from BUY goes to SAVE, but up from SAVE goes to PREV.
    nextButton.left = &buyButton;
    nextButton.right = &prevButton;
    nextButton.down = &startButton;
    prevButton.left = &nextButton;
    prevButton.right = &buyButton;
    prevButton.down = &saveButton;
    buyButton.left = &prevButton;
    buyButton.right = &nextButton;
    buyButton.down = &saveButton;
    saveButton.left = saveButton.right = &startButton;
    saveButton.up = &prevButton;
    startButton.left = startButton.right = &saveButton;
    startButton.up = &nextButton;

    prevButton.position.set(5.0f, 5.0f, 0.0f);
    buyButton.position.set(15.0f, 5.0f, 0.0f);
    nextButton.position.set(25.0f, 5.0f, 0.0f);
    saveButton.position.set(10.0f, 3.0f, 0.0f);
    startButton.position.set(20.0f, 3.0f, 0.0f);
    prevButton.label.text = "PREV";
    buyButton.label.text = "BUY";
    nextButton.label.text = "NEXT";
    saveButton.label.text = "SAVE";
    startButton.label.text = "START";

    placeLabel(itemNameLabel, 20.0f, 28.0f);
    placeLabel(itemStatusLabel, 20.0f, 26.0f);
    placeLabel(priceLabel, 20.0f, 24.0f);
    placeLabel(cashLabel, 20.0f, 23.0f);
    placeLabel(captionLabel, 20.0f, 1.5f);
    placeLabel(tutorialLine1Label, 20.0f, 19.5f);
    placeLabel(tutorialLine2Label, 20.0f, 18.5f);

    extraLifeModel.position.z = 20.0f;
    extraLifeModel.rotation.rotateX(0.5f);
    extraLifeModel.spinSecond = 0.1f;
    extraLifeModel.spinFirst = 0.0f;
    extraLifeModel.spinThird = 0.0f;

    context.profile = profile;
    buildTour();

    hud->swarmMode = profile ? profile->swarmMode : 0;
    hud->shopMode = 1;
    hud->init();
}

// Each entry gives two lines of text, the item to show, a length in steps, up to two buttons to
// blink, and 1 if the item's status line is to blink as well. The item numbers follow the order
// set in init, with 10 for the charge and 11 for the extra life.
void ShopState::buildTour()
{
    tutorialSteps.clear();
    auto add = [this](const char* first, const char* second, int item, int steps, Button* a, Button* b,
                      int highlight) { tutorialSteps.emplace_back(first, second, item, steps, a, b, highlight); };
    add("WELCOME TO THE SHOP", "YOU CAN BUY NEW WEAPONS FOR YOUR SHIP", 11, 160, nullptr, nullptr, 0);
    add("USE THE \"NEXT\" AND \"PREV\" BUTTONS TO CYCLE THROUGH THE DIFFERENT SHOP ITEMS.", "", 11, 160,
        &nextButton, &prevButton, 0);
    add("USE THE \"BUY\" BUTTON TO PURCHASE THE SELECTED ITEM.", "", 11, 120, &buyButton, nullptr, 0);
    add("WHEN YOU SELECT A WEAPON,", "YOU CAN SEE A DEMONSTRATION OF IT BEFORE BUYING IT", 3, 140, nullptr,
        nullptr, 0);
    add("THERE ARE TWO TYPES OF WEAPONS,", "PRIMARY WEAPONS...", 3, 120, nullptr, nullptr, 1);
    add("...AND SECONDARY WEAPONS.", "", 9, 100, nullptr, nullptr, 1);
    add("YOUR SHIP CAN HANDLE ONE WEAPON OF EACH TYPE AT THE SAME TIME.", "", 9, 160, nullptr, nullptr, 0);
    add("PRIMARY AND SECONDARY WEAPONS CAN BE UPGRADED.", "", 0, 140, nullptr, nullptr, 0);
    add("YOUR SHIP CAN ALSO BE LOADED WITH UP TO 5 POSITRONIC CHARGES.", "", 10, 160, nullptr, nullptr, 1);
    add("YOU MAY SAVE YOUR PROGRESS WITH THE \"SAVE\" BUTTON IN ORDER", "TO RESTORE YOUR GAME LATER ON.", 0, 140,
        &saveButton, nullptr, 0);
    add("ONCE YOU'VE FINISHED WITH YOUR SHOPPING", "PRESS THE \"START\" BUTTON TO ENTER THE NEXT LEVEL.", 0, 140,
        &startButton, nullptr, 0);
    add("THIS PRESENTATION IS OVER.", "FEEL FREE TO BUY WHATEVER YOU CAN AFFORD", 0, 80, nullptr, nullptr, 0);
    int32_t end = 0;
    // Turns the lengths into running end marks on the tour's clock: 160, 320, 440, 580 and so on
    // up to 1620. runTour compares the clock with these marks, so a changed length shifts the
    // later entries by itself.
    for (TutorialStep& s : tutorialSteps) {
        end += s.duration;
        s.endStep = end;
    }
}

// Puts back what an earlier visit may have changed, then links the standing nodes as roots and
// settles them. Only the first visit writes progress to the log.
void ShopState::enter()
{
    const bool first = !prepared;
    auto dot = [first] {
        if (first)
            gLog << ".";
    };
    if (first)
        gLog << "Preparing shop";

    // The shop stands in these globals as the current game, and the demonstration ship gets the
    // same one.
    gGame = gLevelGame = gLightGame = gWeaponGame = this;
    demoShip.game = this;
    demoShip.profile = profile;

    // Drops the flags of the last visit; a startPressed left at 1 would end the new one in its
    // first step. The pointers are wiped too, so the weapons are filled in again here and the two
    // ships further down.
    context = ShopContext();
    context.profile = profile;
    for (int i = 0; i < ShopContext::kWeaponCount; ++i)
        context.items[i] = playerWeapons[i];
    finished = 0;

    Node& model = demoShip.model;
    model.position.x = -15.0f;
    model.parent = nullptr;
    settleWindow(model);
    model.dead = 1;
    // The demonstration ship's own gun holds the mount until presentItem lends it one of the
    // player's weapons.
    demoShip.primary = &demoShip.pulseGun;
    dot();

    if (Renderer* r = dynamic_cast<Renderer*>(renderer))
        r->camera = camera.get();
    if (gTextureManager)
        backdrop.texture0 = backdrop.texture1 = gTextureManager->getTexture(kBackdrop);
    dot();

    stageLight->reset();
    setRgb(stageLight->ambient, 0.4f, 0.4f, 0.4f);
    setRgb(stageLight->diffuse, 0.7f, 0.7f, 0.7f);
    setRgb(stageLight->specular, 0.75f, 0.75f, 0.75f);
    for (TextLabel* label : {&itemNameLabel, &itemStatusLabel, &priceLabel, &cashLabel, &captionLabel,
                             &tutorialLine1Label, &tutorialLine2Label})
        label->setFont(gFont);
    for (Button* b : std::initializer_list<Button*>{&nextButton, &prevButton, &buyButton, &saveButton, &startButton})
        b->label.setFont(gFont);
    captionLabel.text = stageCaption(profile ? profile->stage : 0);
    dot();

    restoreControls();
    // restoreControls does not touch escape, so whatever an earlier dialog left there is dropped
    // here.
    focusManager.escape = nullptr;
    context.ship = ship;
    context.demoShip = &demoShip;
    dot();

    const Vector3 flamePlaces[2] = {Vector3(-1.15f, 0.0f, -2.7f), Vector3(1.15f, 0.0f, -2.7f)};
    for (int i = 0; i < 2; ++i) {
        ParticleSystem& flame = extraLifeFlames[i];
        if (gTextureManager)
            flame.texture0 = gTextureManager->getTexture("tir2.tga");
        flame.position = flamePlaces[i];
        flame.previousPosition = flamePlaces[i];
        flame.speed = -0.5f;
        flame.spinRange = 0.1f;
        flame.spread = 0.03f;
        flame.halfSize = 0.8f;
        flame.fadeStep = 40;
        flame.burst = 2;
    }
    dot();

    if (gMeshManager) {
        extraLifeModel.setMesh("krailoskir.lml");
        gMeshManager->getMesh("mstandard.lml");
    }
    // enter runs on each visit, and without this the two flames would be added again every time.
    extraLifeModel.children.clear();
    extraLifeModel.addChild(&extraLifeFlames[0]);
    extraLifeModel.addChild(&extraLifeFlames[1]);
    extraLifeModel.dead = 1;
    dot();

    hud->shopMode = 1;
    hud->swarmMode = profile ? profile->swarmMode : 0;
    hud->ship = ship;
    hud->reset();

    // The ship model, the charge and the extra life are left out: presentItem links the one that
    // the selected item needs.
    roots.clear();
    for (Node* node : std::initializer_list<Node*>{
             camera.get(), &backdrop, stageLight.get(), &nextButton, &prevButton, &buyButton, &saveButton,
             &startButton, &itemNameLabel, &itemStatusLabel, &priceLabel, &noTarget, &cashLabel, &captionLabel,
             &tutorialLine1Label, &tutorialLine2Label, &FocusManager::cursor(), hud.get()}) {
        node->parent = nullptr;
        roots.push_back(node);
    }
    for (Node* node : roots)
        node->storePrevious();
    for (Node* node : roots)
        node->updateWorld();
    dot();

    if (gSoundManager) {
        gSoundManager->loadMusic(kShopMusic);
        gSoundManager->playMusic(kShopMusic, 0);
    }
    // Paired with leave, which turns the sounds on again for play.
    weaponSoundsEnabled = false;

    context.askTutorial = 0;
    // Offered at stage index 1 alone and at most three times: counts 0, 1 and 2 ask, 3 does not.
    // The count goes up with the question, whatever the answer.
    if (profile && profile->stage == 1 && profile->shopHelpCount < 3) {
        context.askTutorial = 1;
        profile->shopHelpCount += 1;
    }
    tutorialClock = 0;
    // An index equal to the size means that no tour is running; accepting the offer sets it to 0.
    tutorialIndex = uint32_t(tutorialSteps.size());
    resetTimer();

    if (first) {
        gLog << "done" << std::endl;
        prepared = 1;
    }
}

void ShopState::leave()
{
    GameState::leave();
    weaponSoundsEnabled = true;
}

// Gives the player the five buttons back with NEXT in focus, on entry and again when the tour is
// over.
void ShopState::restoreControls()
{
    focusManager.handlers = {&nextButton, &prevButton, &buyButton, &saveButton, &startButton};
    focusManager.focus = &nextButton;
    nextButton.selected = 1;
    startButton.selected = 0;
}

// ---------------------------------------------------------------------------------------------
// The step

void ShopState::step()
{
    // Runs ahead of navigate, so that the controls are already gone when input is read, and ahead
    // of presentItem, so that an item picked by the tour shows in the same step.
    if (tutorialIndex < tutorialSteps.size())
        runTour();

    // The flag belongs to the file, not to the visit: the bob starts at pi once and then carries
    // on from one visit to the next.
    if (!demoBobStarted) {
        demoBobPhase = kPi;
        demoBobStarted = true;
    }

    // The flag stays up, so the message holds until the next entry replaces both the context and
    // the caption.
    if (context.saveRefused)
        captionLabel.text = "CHEATERS ARE NOT ALLOWED TO SAVE!";

    // Nothing to shoot at in the shop: the homing weapons chase this point. The turret fires
    // only at targets left of x 59.
    advancePhase(targetPhase);
    const bool turret = context.selectedItem == 5;
    // With the turret on show the point stays at x 58, inside its limit, and sways 8 up and down;
    // for the other items it lies at 120 and sways 12.
    pin(noTarget, Vector3(turret ? 58.0f : 120.0f, (turret ? 8.0f : 12.0f) * std::sin(targetPhase), 0.0f));

    updateShots();
    purgeDead();

    // In each of these pairs opening goes first, and a close raised at the same time waits for the
    // next step. Each flag is cleared as it is served, or the dialog would open or close again in
    // every step.
    if (context.askTutorial) {
        focusManager.openDialog(tutorialDialog, roots);
        context.askTutorial = 0;
    } else if (context.closeTutorial) {
        focusManager.closeDialog(tutorialDialog);
        context.closeTutorial = 0;
        // Read only while the dialog closes, so a YES has to raise closeTutorial as well.
        if (context.tutorialAccepted) {
            context.tutorialAccepted = 0;
            // The tour begins with the next step, as runTour has had its turn in this one.
            tutorialIndex = 0;
            // No pointer while the player has no controls.
            FocusManager::cursor().visible = 0;
        }
    }
    if (context.askReplace) {
        replaceDialog.questionLabel.text = context.question;
        focusManager.openDialog(replaceDialog, roots);
        context.askReplace = 0;
    } else if (context.closeReplace) {
        focusManager.closeDialog(replaceDialog);
        context.closeReplace = 0;
    }
    if (context.openSave) {
        focusManager.openDialog(saveDialog, roots);
        context.openSave = 0;
    } else if (context.closeSave) {
        focusManager.closeDialog(saveDialog);
        context.closeSave = 0;
    }

    // A dialog asked for here opens in the next step, since the flags have been dealt with above.
    // A change of item is shown and priced at once, because presentItem follows.
    focusManager.navigate();

    // Read after navigate, so that a purchase made in this step already shows.
    cashLabel.text = "CASH  : " + amountText(ship ? ship->cash : 0);

    presentItem();

    if (context.price == ShopContext::kNotForSalePrice) {
        priceLabel.text.clear();
    } else {
        priceLabel.text = "PRICE : " + amountText(context.price);
        priceLabel.colour = ship && context.price > ship->cash ? kRed : kWhite;
    }

    // Has to follow presentItem, which sets the item's own colour in every step. The two alternate
    // every 5 ticks: white for clock 10 to 14, the item's colour for 15 to 19.
    if (tutorialHighlight == 1 && (tutorialClock / 5) % 2 == 0)
        itemStatusLabel.colour = kWhite;

    // Read last, so a START press ends the shop in the step it is made. Clearing the roots only
    // unlinks the nodes; the next enter lists them afresh.
    finished = context.startPressed;
    if (finished) {
        roots.clear();
        if (profile)
            profile->nextStateId = Profile::Game;
    }
}

// One tick of the tour. The controls are taken away anew each time, the clock moves on, and the
// entry it falls in supplies the texts. Past the last entry the controls and the pointer come back
// and the texts are cleared.
void ShopState::runTour()
{
    focusManager.handlers.clear();
    focusManager.focus = nullptr;
    nextButton.selected = 0;

    ++tutorialClock;
    const uint32_t count = uint32_t(tutorialSteps.size());
    bool moved = false;
    // The clock is raised first and the test is strict, so the first entry lasts for ticks 1 to
    // 160 and the second takes over at 161.
    while (tutorialIndex < count && tutorialSteps[tutorialIndex].endStep < tutorialClock) {
        ++tutorialIndex;
        moved = true;
    }
    if (tutorialIndex < count) {
        const TutorialStep& s = tutorialSteps[tutorialIndex];
        tutorialLine1Label.text = s.line1;
        tutorialLine2Label.text = s.line2;
        // Blinking, item and highlight are set once, on arrival at an entry. The first entry is
        // entered without a move; its item, 11, is the one a fresh context selects.
        if (moved) {
            for (Button* b : {s.blinkA, s.blinkB})
                if (b)
                    b->blinkCounter = s.duration + 1;
            context.selectedItem = s.item;
            tutorialHighlight = s.highlight;
        }
        return;
    }
    restoreControls();
    tutorialLine1Label.text.clear();
    tutorialLine2Label.text.clear();
    FocusManager::cursor().visible = 1;
}

// ---------------------------------------------------------------------------------------------
// The item on show

void ShopState::hideDemos(Node* a, Node* b)
{
    // Marking a node that is already dead changes nothing, so this can run in every step.
    a->dead = 1;
    b->dead = 1;
    purgeRoots();
}

void ShopState::showDemo(Node& node)
{
    // A live node is already among the roots, and adding it again would list it twice. hideDemos
    // purges as soon as it marks, so a dead node is known to be unlinked.
    if (!node.dead)
        return;
    node.dead = 0;
    node.parent = nullptr;
    roots.push_back(&node);
}

// Shows one of the three demonstrations, hides the other two, and sets the name, the status line
// and the price for the selected item.
void ShopState::presentItem()
{
    Weapon* w = context.shownWeapon();
    if (w) {
        Node& model = demoShip.model;
        hideDemos(demoBomb->getNode(), &extraLifeModel);
        // The ship comes back into view: its pose is taken from the current phase before the
        // transforms are refreshed, so that it appears where the bob has it and not where it was
        // hidden.
        if (model.dead) {
            showDemo(model);
            const float s = std::sin(demoBobPhase);
            demoShip.roll = s >= 0.0f ? 0.7f * s + 0.2f : 0.7f * s - 0.2f;
            model.position.y = 2.0f * std::cos(demoBobPhase);
            for (Node* node : roots)
                node->storePrevious();
            for (Node* node : roots)
                node->updateWorld();
        }
        // Secondary weapons go into this mount as well, whatever their kind.
        demoShip.primary = w;
        itemNameLabel.text = w->name;
        Weapon* raised = presentWeapon(*w);

        advancePhase(demoBobPhase);
        const float s = std::sin(demoBobPhase);
        // The roll keeps at least 0.2 to one side and jumps across the middle: a sine of 0 gives
        // 0.2, 1 gives 0.9 and -1 gives -0.9.
        demoShip.roll = s >= 0.0f ? 0.7f * s + 0.2f : 0.7f * s - 0.2f;
        model.position.y = 2.0f * std::cos(demoBobPhase);
        // The ultimate cheat's countdown is the player's: the demonstration never blows itself up
        // (and never costs the player's weapon a level).
        demoShip.selfDestructTimer = 1200;
        demoShip.update();
        // Takes back the level that presentWeapon added, so the player's weapon is at the higher
        // one only while the demonstration updates. A return placed between the two would leave
        // the player a free level at every step.
        if (raised)
            raised->level -= 1;
        return;
    }
    if (context.selectedItem == ShopContext::kCharge) {
        hideDemos(&demoShip.model, &extraLifeModel);
        showDemo(*demoBomb->getNode());
        itemNameLabel.text = "POSITRONIC CHARGE";
        presentCharge();
        demoBomb->update();
        return;
    }
    // Reached for the extra life, and also for a weapon number whose pointer is null, as when init
    // had no ship.
    hideDemos(&demoShip.model, demoBomb->getNode());
    showDemo(extraLifeModel);
    itemNameLabel.text = "EXTRA LIFE";
    presentExtraLife();
}

// Three cases: a weapon at its top level is not for sale, a fitted one is offered as an upgrade,
// and any other as a new weapon. The caller must lower the returned weapon by one level once the
// demonstration has run.
Weapon* ShopState::presentWeapon(Weapon& w)
{
    char text[48];
    const bool secondary = w.kind == Weapon::kSecondary;
    Weapon* raised = nullptr;
    itemStatusLabel.colour = secondary ? kSecondaryColour : kPrimaryColour;
    // At or past the top: a level from a hand-made saved game must not price past the table.
    if (w.level >= w.maxLevel()) {
        itemStatusLabel.text = "MAXIMUM LEVEL REACHED";
        context.price = ShopContext::kNotForSalePrice;
    } else if (ship && (&w == ship->primary || &w == ship->secondary)) {
        // Raised before the price is read, so caption and price both stand for the next level: a
        // fitted weapon at level 2 shows "UPGRADE TO LEVEL 3".
        w.level += 1;
        raised = &w;
        std::snprintf(text, sizeof text, "UPGRADE TO LEVEL %d", w.level);
        itemStatusLabel.text = text;
        context.price = w.getPrice();
    } else {
        itemStatusLabel.text = secondary ? "SECONDARY WEAPON" : "PRIMARY WEAPON";
        // The fitted weapon of the same kind is traded in: 5000 for the new one less 2000 for the
        // old asks 3000. If the old one is worth more, the price is negative and amountText prints
        // its minus sign.
        Weapon* fitted = ship ? (secondary ? ship->secondary : ship->primary) : nullptr;
        context.price = w.getPrice() - (fitted ? fitted->getBuyPrice() : 0);
    }
    return raised;
}

void ShopState::presentCharge()
{
    const int s = profile ? profile->stage : 0;
    const int bombs = ship ? ship->bombs : 0;
    // Five is the limit the tour announces, and a larger stock counts as full too.
    if (bombs >= 5) {
        itemStatusLabel.text = "MAXIMUM STOCK REACHED";
        itemStatusLabel.colour = kRed;
        context.price = ShopContext::kNotForSalePrice;
        return;
    }
    char text[48];
    std::snprintf(text, sizeof text, "CURRENT STOCK : %d", bombs);
    itemStatusLabel.text = text;
    itemStatusLabel.colour = kWhite;
    // Without a profile the middle difficulty applies. At stage index 3 the prices are 50 * 5 =
    // 250, 75 * 5 = 375 and 100 * 3 + 150 = 450.
    switch (profile ? profile->difficulty : 1) {
    case 0: context.price = 50 * (s + 2); break;
    case 1: context.price = 75 * (s + 2); break;
    default: context.price = 100 * s + 150; break;
    }
}

// Lives have no upper limit here, so the item always gets a price. At stage index 3 that is 950,
// 1350 or 1750, from the lowest difficulty up.
void ShopState::presentExtraLife()
{
    const int s = profile ? profile->stage : 0;
    char text[48];
    std::snprintf(text, sizeof text, "CURRENT STOCK : %d", ship ? ship->lives : 0);
    itemStatusLabel.text = text;
    itemStatusLabel.colour = kWhite;
    switch (profile ? profile->difficulty : 1) {
    case 0: context.price = 250 * s + 200; break;
    case 1: context.price = 350 * s + 300; break;
    default: context.price = 450 * s + 400; break;
    }
}

/*
 * Runs the title screen. enter() fills the roots with the panel, both windows and the scenery,
 * then opens the main page. The page methods place their controls in the panel or a window and
 * refill the one focus manager with handlers, focus and Escape control. step() lets that manager
 * navigate, and the buttons it activates call back into the page methods through their owner
 * pointer; typed codes are read after that. init() must run before enter(), since it allocates the
 * label arrays and hands the buttons the profile, the ship and the finished flag.
 */
#include "frontend/MenuState.h"

#include "engine/Controls.h"
#include "engine/Globals.h"
#include "engine/HighScores.h"
#include "engine/Mouse.h"
#include "engine/Profile.h"
#include "frontend/KeyReader.h"
#include "media/Font.h"
#include "media/MouseCursor.h"
#include "media/RenderBucket.h"
#include "media/Renderer.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "platform/DisplaySettings.h"
#include "platform/SystemCursor.h"
#include "player/PlayerShip.h"

#include <GL/gl.h>
#include <SDL/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

const char* const kTitleMusic = "data/bin/main.bin";

const unsigned char kScrambleTable[20] = {0x5B, 0x2E, 0x71, 0x0C, 0x63, 0x39, 0x4A, 0x17, 0x66, 0x21,
                                          0x7D, 0x33, 0x48, 0x05, 0x6E, 0x12, 0x57, 0x2A, 0x74, 0x1F};

// The typed codes, scrambled so that they do not stand in the program as text.
const char* const kCashCode = "\x1c\x61\x3d\x48\x31\x6c\x19\x5f";
const char* const kLivesCode = "\x18\x6f\x25\x40\x2a\x6f\x0f\x44";
const char* const kBombsCode = "\x19\x61\x3e\x41\x21\x76\x12";
const char* const kLoadoutACode = "\x08\x66\x30\x5e\x33\x6d\x0f\x52\x32\x69";
const char* const kLoadoutBCode = "\x0c\x6f\x27\x49\x31\x70\x0e\x52\x34";
const char* const kOffCode = "\x0b\x62\x30\x45\x2d\x73\x0b\x59\x23";

void setRgb(float* c, float r, float g, float b)
{
    c[0] = r;
    c[1] = g;
    c[2] = b;
}

// Makes the node a child of the panel unless it is one already.
void attach(Node& panel, Node& node)
{
    // Pages are opened again and again with the same nodes, so without this test a node still in
    // the panel would be listed twice.
    if (std::find(panel.children.begin(), panel.children.end(), &node) == panel.children.end())
        panel.addChild(&node);
    else
        node.parent = &panel;
}

void setCaption(Button& button, const std::string& caption)
{
    button.label.text = caption;
    button.label.centred = 1;
    button.label.setFont(gFont);
}

}  // namespace

// The order here is the order on screen: showMainPage() uses the index for the caption, the height
// and the neighbours.
MenuState::MenuState()
    : mainButtons{&startGameButton, &loadGameButton, &highScoresButton, &controlsButton, &optionsButton, &quitButton}
{
}

MenuState::~MenuState()
{
    // The three label arrays are the menu's only heap blocks freed here; they are null until
    // init(), which delete[] accepts.
    delete[] controlsLabels;
    delete[] scoreNameLabels;
    delete[] scoreValueLabels;
}

void MenuState::init()
{
    SystemCursor::hide();
    camera.position.set(0.0f, 0.0f, 60.0f);

    setRgb(keyLight.ambient, 0.1f, 0.1f, 0.3f);
    setRgb(keyLight.diffuse, 0.8f, 0.8f, 0.8f);
    setRgb(keyLight.specular, 0.8f, 0.8f, 0.8f);
    setRgb(fillLight.diffuse, 0.5f, 0.5f, 0.5f);
    setRgb(fillLight.specular, 0.5f, 0.5f, 0.5f);
    const float pi = 3.14159265358979f;
    fillLight.rotation.rotateY(-pi / 2.0f);
    fillLight.rotation.rotateX(-pi / 4.0f);

    // A second init() keeps the arrays. The score arrays take their length from the table now, and
    // showHighScoresPage() writes one entry per row, so the profile has to be set beforehand and
    // the table must not grow later.
    if (!controlsLabels) {
        const int rows = profile ? profile->highScores.count() : 10;
        controlsLabels = new TextLabel[kControlsLabelCount];
        scoreNameLabels = new TextLabel[rows];
        scoreValueLabels = new TextLabel[rows];
    }

    if (gTextureManager)
        shadeQuad.texture0 = gTextureManager->getTexture("black.tga");
    shadeQuad.bottom = 10.0f;

    // Each button receives its mode and a pointer to finished, through which it can end this
    // state.
    for (int i = 0; i < DifficultyButton::ModeCount; ++i) {
        difficultyButtons[i].profile = profile;
        difficultyButtons[i].mode = i;
        difficultyButtons[i].finished = &finished;
    }

    if (gTextureManager)
        FocusManager::cursor().texture0 = gTextureManager->getTexture("cursor.tex");
    FocusManager::cursor().visible = 1;

    loadDialog.menu = this;
    for (LoadSlotButton& b : loadDialog.slotButtons) {
        b.ship = ship;
        b.profile = profile;
    }
    initTimer();
}

void MenuState::enter()
{
    if (Renderer* r = dynamic_cast<Renderer*>(renderer))
        r->camera = &camera;
    roots.clear();
    messageTimer = 0;

    // Both windows stay among the roots the whole time; opening one means changing its depth, not
    // adding it.
    Node* order[] = {&messageLabel, &versionLabel, &titlePicture, &keyLight, &fillLight, &shadeQuad,
                     &tunnel, &menuPanel, &loadDialog, &optionsDialog, &FocusManager::cursor()};
    for (Node* n : order)
        addRoot(n);

    finished = 0;
    // These may still be alive from an earlier visit, and settling the main page below purges what
    // is dead.
    for (DifficultyButton& b : difficultyButtons)
        b.dead = 1;
    backButton.dead = 1;
    // Depth 0 marks the panel or window in use and 10 those set aside; the page methods keep to
    // these two values.
    loadDialog.position.z = 10.0f;
    optionsDialog.position.z = 10.0f;
    menuPanel.position.z = 0.0f;

    showMainPage();

    for (LoadSlotButton& b : loadDialog.slotButtons) {
        b.label.setFont(gFont);
        b.finished = &finished;
    }
    loadDialog.promptLabel.setFont(gFont);
    loadDialog.cancelButton.label.setFont(gFont);
    optionsDialog.setFont();
    optionsDialog.returnButton.owner = this;
    versionLabel.setFont(gFont);
    messageLabel.setFont(gFont);

    if (gTextureManager)
        tunnel.texture0 = gTextureManager->getTexture("tunnel.tga");

    versionLabel.text = "V1.00";
    versionLabel.centred = 1;
    versionLabel.position.set(38.25f, 0.5f, 0.0f);
    messageLabel.text.clear();
    messageLabel.centred = 1;
    messageLabel.position.set(20.0f, 3.0f, 0.0f);

    titlePicture.left = 5.0f;
    titlePicture.right = 35.0f;
    titlePicture.bottom = 22.5f;
    titlePicture.top = 30.0f;
    titlePicture.bucket = RenderBucket::HudBlend;
    for (int i = 0; i < 4; ++i)
        titlePicture.colour[i] = titlePicture.previousColour[i] = titlePicture.renderColour[i] = 1.0f;
    titlePicture.alpha = titlePicture.previousAlpha = titlePicture.renderAlpha = 1.0f;
    if (gTextureManager) {
        // A copy of the defaults, so that turning wrapping off affects this picture and no other
        // texture.
        TextureParams params = gTextureManager->defaults;
        params.wrapS = 0;
        params.wrapT = 0;
        titlePicture.texture0 = gTextureManager->getTextureWithParams("titre.tga", params);
    }

    // The intro leaves the title music playing when it got that far.
    if (gSoundManager && !(profile && profile->stateId == Profile::NoState)) {
        gSoundManager->loadMusic(kTitleMusic);
        gSoundManager->playMusic(kTitleMusic, 0);
    }

    menuPanel.position.z = 0.0f;
    panelShift = 1;
    resetTimer();
}

void MenuState::step()
{
    // The text stays while the timer counts down and is cleared in the step after it has reached
    // 0.
    if (messageTimer <= 0)
        messageLabel.text.clear();
    else
        --messageTimer;

    // Navigation comes before takeNewKey(), which arms the counter of the key it finds and would
    // otherwise take the press away from the page.
    focusManager.navigate();

    const bool newKey = KeyReader::takeNewKey() >= 0;
    // A character is accepted only if the previous step had no new key, so new keys in two
    // successive steps count once.
    if (newKey && !keyPressedLastStep) {
        // If the return below is taken, keyPressedLastStep stays 0 and a pending panel shift waits
        // for a later step.
        int character = 0;
        // A key that cannot type (Shift alone, Tab, ...) ends the step here.
        if (!KeyReader::typedCharacter(character))
            return;
        if (character > 0 && character <= 127)
            typedCodes += char(character);
        // At 101 characters the oldest 70 go and the last 31 stay, which is longer than any of the
        // codes, so one being typed is not cut.
        if (typedCodes.size() > 100)
            typedCodes.erase(0, 70);
        readTypedCodes();
    }

    keyPressedLastStep = newKey ? 1 : 0;
    // A page lays its panel out 30 units to the right and settles it there; this move then brings
    // it into place, for example from x 41 to 11, once per page.
    if (panelShift) {
        menuPanel.moveBy(-30.0f, 0.0f);
        panelShift = 0;
    }
}

void MenuState::readTypedCodes()
{
    if (!profile)
        return;
    Profile& p = *profile;
    // A code counts wherever it stands in the typed text, so stray keys before it do no harm.
    auto found = [this](const std::string& code) { return typedCodes.find(code) != std::string::npos; };
    std::string message;
    // One code is handled per call, and the first match in this order wins.
    if (found(scrambleString(kCashCode))) {
        p.cheatEnabled = 1;
        p.cheatCash = 1;
        message = "CHEAT ENABLED";
    } else if (found(scrambleString(kLivesCode))) {
        p.cheatEnabled = 1;
        p.cheatLives = 1;
        message = "CHEAT ENABLED";
    } else if (found(scrambleString(kBombsCode))) {
        p.cheatEnabled = 1;
        p.cheatInfiniteBombs = 1;
        message = "CHEAT ENABLED";
    } else if (found(scrambleString(kLoadoutACode))) {
        // The two loadout cheats exclude each other, so each branch clears the other's flag.
        p.cheatEnabled = 1;
        p.cheatTachyonHornets = 1;
        p.cheatWavesTorpedoes = 0;
        message = "CHEAT ENABLED";
    } else if (found(scrambleString(kLoadoutBCode))) {
        p.cheatEnabled = 1;
        p.cheatWavesTorpedoes = 1;
        p.cheatTachyonHornets = 0;
        message = "CHEAT ENABLED";
    } else if (found("QOLTU")) {
        p.cheatEnabled = 1;
        p.cheatAll = 1;
        message = "ULTIMATE CHEAT ENABLED";
    } else if (found("XJV")) {
        p.showFps = p.showFps ? 0 : 1;
        message = p.showFps ? "FPS ENABLED" : "FPS DISABLED";
    } else if (found(scrambleString(kOffCode))) {
        p.cheatEnabled = 0;
        p.cheatCash = p.cheatLives = p.cheatInfiniteBombs = 0;
        p.cheatTachyonHornets = p.cheatWavesTorpedoes = p.cheatAll = 0;
        message = "CHEATS DISABLED";
    } else {
        // Without a match the text is kept, as the next key may complete a code.
        return;
    }
    // The text must go once a code has matched, or the following key would find the same code
    // again and, for instance, flip the FPS display back.
    typedCodes.clear();
    showMessage(message);
}

void MenuState::showMessage(const std::string& text)
{
    messageLabel.text = text;
    // step() counts this down; a new message replaces the old one and starts the full time again.
    messageTimer = kMessageSteps;
}

// XORs each byte with the table, which repeats after 20 characters. XOR undoes itself, so the same
// call scrambles and restores: 0x41 with 0x5B gives 0x1A, and 0x1A with 0x5B gives 0x41 again.
std::string MenuState::scrambleString(const std::string& text)
{
    std::string out = text;
    for (size_t i = 0; i < out.size(); ++i) {
        const unsigned char t = kScrambleTable[i % 20];
        const unsigned char c = static_cast<unsigned char>(out[i]);
        // Equal bytes would give 0, which ends a C string early, so such a byte stays as it is; a
        // second pass leaves it alone too.
        if (c != t)
            out[i] = char(c ^ t);
    }
    return out;
}

void MenuState::settleNodes(const std::list<Node*>& nodes)
{
    // The previous state is stored for the whole list before any world state is recomputed.
    for (Node* n : nodes)
        n->storePrevious();
    for (Node* n : nodes)
        n->updateWorld();
}

void MenuState::settleRoots()
{
    // Dead nodes go first, so the passes below touch just what the new page shows.
    purgeRoots();
    settleNodes(roots);
    // The second pass stores as previous what the first pass computed. After one pass the previous
    // state would still be the one from before the page change.
    settleNodes(roots);
}

void MenuState::hideMainButtons()
{
    // This only marks the buttons; they stay children of the panel until it is purged.
    for (MenuButton* b : mainButtons)
        b->dead = 1;
}

void MenuState::placeButton(Button& button, const std::string& caption, float x, float y)
{
    setCaption(button, caption);
    button.position.set(x, y, 0.0f);
    // Pages hide their buttons by the dead flag, so placing one has to revive it.
    button.dead = 0;
}

void MenuState::showMainPage()
{
    static const char* const kCaptions[6] = {"START GAME", "LOAD GAME", "HIGH SCORES", "CONTROLS", "OPTIONS", "QUIT"};
    menuPanel.dead = 0;
    focusManager.handlers.clear();
    for (MenuButton* b : mainButtons) {
        b->dead = 0;
        focusManager.handlers.push_back(b);
    }

    // The button used last before leaving the page is still marked selected.
    ButtonHandler* focus = nullptr;
    // START GAME at index 0 is left out of the search because it is the fallback when no other
    // button is selected.
    for (int i = 1; i < 6 && !focus; ++i)
        if (mainButtons[i]->selected)
            focus = mainButtons[i];
    if (!focus) {
        focus = &startGameButton;
        startGameButton.selected = 1;
    }
    focusManager.focus = focus;
    focusManager.escape = nullptr;

    for (int i = 0; i < 6; ++i) {
        MenuButton* b = mainButtons[i];
        // The ring closes at both ends: for button 0 up is (0 + 5) % 6 = 5, QUIT, and for button 5
        // down is 0.
        b->up = mainButtons[(i + 5) % 6];
        b->down = mainButtons[(i + 1) % 6];
        b->left = b->right = b;
        b->owner = this;
        // Heights fall by 2.5 from 14 for START GAME to 1.5 for QUIT.
        placeButton(*b, kCaptions[i], 3.5f, 14.0f - 2.5f * float(i));
    }

    menuPanel.position.set(41.0f, 6.0f, menuPanel.position.z);
    menuPanel.width = 17.0f;
    menuPanel.height = 17.5f;
    menuPanel.layout();
    // Set by each page that lays out the panel; step() clears it when it makes the move.
    panelShift = 1;
    for (MenuButton* b : mainButtons)
        attach(menuPanel, *b);
    settleRoots();
}

void MenuState::showDifficultyPage()
{
    static const char* const kCaptions[DifficultyButton::ModeCount] = {"EASY", "NORMAL", "HARD", "SWARM", "TURBO"};
    hideMainButtons();
    const bool swarm = profile && profile->swarmUnlocked;
    // TURBO is offered only with SWARM unlocked too, so the choices shown are the first three,
    // four or five of the array without a gap.
    const bool turbo = swarm && profile->turboUnlocked;
    const int shown = turbo ? 5 : swarm ? 4 : 3;

    // One backButton serves this page, the high scores and the controls, so its list, caption and
    // links are set anew for each.
    backButton.hideList.clear();
    for (int i = 0; i < shown; ++i)
        backButton.hideList.push_back(&difficultyButtons[i]);

    // A ring through the choices shown, then CANCEL.
    std::vector<ButtonHandler*> ring;
    for (int i = 0; i < shown; ++i)
        ring.push_back(&difficultyButtons[i]);
    ring.push_back(&backButton);
    for (size_t i = 0; i < ring.size(); ++i) {
        // With three choices the ring has four entries: HARD leads down to CANCEL at 3, CANCEL
        // down to EASY at 4 % 4 = 0. Going up adds size - 1 instead of subtracting 1, because
        // size_t cannot go below 0.
        ring[i]->down = ring[(i + 1) % ring.size()];
        ring[i]->up = ring[(i + ring.size() - 1) % ring.size()];
    }

    // More choices start higher and push CANCEL lower: three use 12.5 to 7.5 with CANCEL at 3.5,
    // five use 14.5 to 4.5 with CANCEL at 1.5.
    const float top = turbo ? 14.5f : swarm ? 13.5f : 12.5f;
    // Locked choices are placed as well, but they are neither attached to the panel nor given to
    // the focus manager below.
    for (int i = 0; i < DifficultyButton::ModeCount; ++i) {
        DifficultyButton& b = difficultyButtons[i];
        b.owner = this;
        placeButton(b, kCaptions[i], 3.5f, top - 2.5f * float(i));
    }
    backButton.owner = this;
    placeButton(backButton, "CANCEL", 3.5f, turbo ? 1.5f : swarm ? 2.5f : 3.5f);

    std::vector<ButtonHandler*>& handlers = focusManager.handlers;
    handlers.clear();
    // This order differs from the ring: CANCEL is at index 3 whether or not SWARM and TURBO follow
    // it.
    for (int i = 0; i < 3; ++i)
        handlers.push_back(&difficultyButtons[i]);
    handlers.push_back(&backButton);
    for (int i = 3; i < shown; ++i)
        handlers.push_back(&difficultyButtons[i]);

    difficultyButtons[DifficultyButton::Normal].selected = 1;
    focusManager.focus = &difficultyButtons[DifficultyButton::Normal];
    backButton.selected = 0;
    focusManager.escape = &backButton;

    menuPanel.position.set(41.0f, 6.0f, menuPanel.position.z);
    menuPanel.width = 17.0f;
    menuPanel.height = 17.5f;
    menuPanel.layout();
    panelShift = 1;
    menuPanel.dead = 0;
    for (int i = 0; i < shown; ++i)
        attach(menuPanel, difficultyButtons[i]);
    attach(menuPanel, backButton);
    settleRoots();
}

void MenuState::showNameEntryPage()
{
    hideMainButtons();
    // Drops the main buttons just marked dead before the entry controls go in.
    menuPanel.purgeDead();
    namePromptLabel.dead = 0;
    modeLabel.dead = 0;
    nameField.dead = 0;
    focusManager.handlers.clear();

    menuPanel.width = 30.0f;
    menuPanel.height = 8.0f;
    menuPanel.layout();
    menuPanel.position.set(35.0f, 12.0f, menuPanel.position.z);
    menuPanel.dead = 0;
    panelShift = 1;

    namePromptLabel.text = "YOU'VE GOT A HIGH SCORE! PLEASE ENTER YOUR NAME:";
    namePromptLabel.centred = 1;
    namePromptLabel.setFont(gFont);
    // If both messages are set, SWARM is the one shown.
    modeLabel.text = swarmMessage ? "SWARM MODE ENABLED" : turboMessage ? "TURBO MODE ENABLED" : "";
    modeLabel.centred = 1;
    modeLabel.setFont(gFont);
    // A mode line takes height 6 and moves the prompt down to 4.5; alone, the prompt stands at 6.
    if (!modeLabel.text.empty()) {
        namePromptLabel.position.set(15.0f, 4.5f, 0.0f);
        modeLabel.position.set(15.0f, 6.0f, 0.0f);
        modeLabel.colour.set(1.0f, 1.0f, 0.3f);
    } else {
        namePromptLabel.position.set(15.0f, 6.0f, 0.0f);
    }
    nameField.position.set(10.0f, 2.0f, 0.0f);
    nameField.label.setFont(gFont);
    nameField.label.centred = 1;
    nameField.owner = this;
    attach(menuPanel, namePromptLabel);
    attach(menuPanel, modeLabel);
    attach(menuPanel, nameField);

    // Typing starts at once; the field was not activated, so its saved text is the last edit's.
    focusManager.handlers.push_back(&nameField);
    focusManager.focus = &nameField;
    nameField.selected = 1;
    // Both the manager and the field keep an editing flag, and both are set by hand because
    // activate() did not run.
    focusManager.editing = 1;
    nameField.editing = 1;
    settleRoots();
}

void MenuState::commitHighScore()
{
    // Marked dead before the purge below, so the three nodes leave the panel and a later page does
    // not show them. Opening that page is left to the caller.
    namePromptLabel.dead = 1;
    modeLabel.dead = 1;
    nameField.dead = 1;
    if (profile && ship)
        profile->highScores.insert(nameField.text, ship->score);
    menuPanel.purgeDead();
}

void MenuState::showHighScoresPage()
{
    hideMainButtons();
    menuPanel.dead = 0;
    backButton.dead = 0;
    backButton.hideList.clear();
    focusManager.handlers.clear();

    // Without a profile there are no rows, and the page shows just BACK at height 16.5.
    const int rows = profile ? profile->highScores.count() : 0;
    for (int i = 0; i < rows && scoreNameLabels; ++i) {
        TextLabel& name = scoreNameLabels[i];
        TextLabel& value = scoreValueLabels[i];
        backButton.hideList.push_back(&name);
        backButton.hideList.push_back(&value);
        name.dead = 0;
        value.dead = 0;
        // Rows are 1.5 apart: with ten of them the last is at 5.5 and BACK, placed from the same
        // count, at 1.5.
        const float y = 19.0f - 1.5f * float(i);
        name.position.set(7.5f, y, 0.0f);
        value.position.set(1.5f, y, 0.0f);
        name.text = profile->highScores.getName(i);
        std::string score = formatNumber(profile->highScores.getScore(i));
        // Scores are padded on the left to ten characters, so a six-character one gets four
        // spaces. The test also keeps the unsigned difference from wrapping for longer ones.
        if (score.size() < 10)
            score.insert(0, 10 - score.size(), ' ');
        value.text = score;
        name.setFont(gFont);
        value.setFont(gFont);
        attach(menuPanel, name);
        attach(menuPanel, value);
    }

    backButton.owner = this;
    placeButton(backButton, "BACK", 3.5f, 16.5f - 1.5f * float(rows));
    // The button is its own neighbour, which replaces the links left by another page.
    backButton.up = backButton.down = &backButton;
    focusManager.handlers.push_back(&backButton);
    backButton.selected = 1;
    focusManager.focus = &backButton;
    focusManager.escape = &backButton;

    menuPanel.position.set(41.0f, 3.0f, menuPanel.position.z);
    menuPanel.width = 17.0f;
    menuPanel.height = 20.5f;
    menuPanel.layout();
    panelShift = 1;
    attach(menuPanel, backButton);
    settleRoots();
}

void MenuState::showLoadPage()
{
    hideMainButtons();
    menuPanel.purgeDead();
    focusManager.handlers.clear();
    // The panel and the load window trade depths; resetPanels() undoes this when the window
    // closes.
    menuPanel.position.z = 10.0f;
    loadDialog.position.z = 0.0f;

    for (int i = 0; i < LoadDialog::kSlotCount; ++i) {
        LoadSlotButton& b = loadDialog.slotButtons[i];
        b.slotIndex = i;
        // Slot buttons get the current ship and profile at each opening, since their activate()
        // does nothing without both.
        b.ship = ship;
        b.profile = profile;
        b.owner = this;
        std::string caption;
        if (profile) {
            const char* name = profile->savedGames[i].name;
            // A name may fill its whole field without a terminating zero, so the length is capped
            // at the field's size.
            caption.assign(name, strnlen(name, sizeof(profile->savedGames[i].name)));
        }
        setCaption(b, caption);
        b.dead = 0;
        focusManager.handlers.push_back(&b);
    }
    LoadCancelButton& cancel = loadDialog.cancelButton;
    setCaption(cancel, "CANCEL");
    cancel.dead = 0;
    focusManager.handlers.push_back(&cancel);
    // The focus starts on CANCEL, so a stray Enter does not load a game.
    cancel.selected = 1;
    focusManager.focus = &cancel;
    focusManager.escape = &cancel;
    loadDialog.promptLabel.text = "CHOOSE A SAVE SLOT OR HIT CANCEL";
    loadDialog.promptLabel.setFont(gFont);
    settleRoots();
}

void MenuState::showOptionsPage()
{
    hideMainButtons();
    menuPanel.purgeDead();
    focusManager.handlers.clear();

    OptionsDialog& d = optionsDialog;
    // The window works on copies of the settings; applyVideoOptions() compares them with the live
    // values and writes them back.
    d.values[OptionsDialog::Resolution] = int32_t(resolutionIndex);
    // The row holds an index, 1 for 32 bits and 0 for anything else; applying turns it back into
    // 32 or 16.
    d.values[OptionsDialog::ColourDepth] = colorDepth == 32 ? 1 : 0;
    d.values[OptionsDialog::Textures] = textureQuality;
    d.values[OptionsDialog::Shadows] = shadowQuality;
    d.values[OptionsDialog::Vsync] = isVsyncOn() ? 1 : 0;

    d.position.z = 0.0f;
    menuPanel.position.z = 10.0f;

    // The colour-depth maximum is taken here too: the window is built before the display modes
    // are known.
    const int32_t maxima[OptionsDialog::RowCount] = {int32_t(getMaxResolutionIndex()), getMaxColorDepth() >= 32 ? 1 : 0, 0,
                                                     maxTextureQuality, shadowFitLevel, 1};
    // Both buttons of a row receive the same upper limit.
    for (int r = 0; r < OptionsDialog::RowCount; ++r)
        d.less[r].maximum = d.more[r].maximum = maxima[r];

    for (int r = 0; r < OptionsDialog::RowCount; ++r) {
        focusManager.handlers.push_back(d.lessButton(r));
        focusManager.handlers.push_back(d.moreButton(r));
    }
    focusManager.handlers.push_back(&d.returnButton);
    // RETURN has the focus and is the Escape control as well, so Enter at once and Escape both
    // lead to it.
    d.returnButton.selected = 1;
    focusManager.focus = &d.returnButton;
    focusManager.escape = &d.returnButton;
}

void MenuState::showControlsPage()
{
    hideMainButtons();
    menuPanel.dead = 0;
    backButton.dead = 0;
    pageTitleLabel.dead = 0;
    KeyBindingButton* keys[6] = {&upKeyButton, &downKeyButton, &leftKeyButton, &rightKeyButton, &fireKeyButton, &bombKeyButton};
    JoyBindingButton* joys[2] = {&joyFireButton, &joyBombButton};
    for (KeyBindingButton* b : keys)
        b->dead = 0;
    for (JoyBindingButton* b : joys)
        b->dead = 0;
    backButton.hideList.clear();

    // Two columns: up, down, fire, joystick fire and right, left, bomb, joystick bomb, with BACK
    // closing both rings; left and right jump to the other button of the row.
    ButtonHandler* columns[2][5] = {{&upKeyButton, &downKeyButton, &fireKeyButton, &joyFireButton, &backButton},
                                    {&rightKeyButton, &leftKeyButton, &bombKeyButton, &joyBombButton, &backButton}};
    for (int c = 0; c < 2; ++c) {
        ButtonHandler** column = columns[c];
        for (int i = 0; i < 4; ++i) {
            // For i = 0 in the left column: UP leads down to DOWN, DOWN back up to UP, and left or
            // right from UP goes to RIGHT, the first entry of the other column.
            column[i]->down = column[i + 1];
            column[i + 1]->up = column[i];
            column[i]->left = column[i]->right = columns[1 - c][i];
        }
        column[0]->up = &backButton;
    }
    // BACK ends both columns but has one pair of links. The loop leaves its up link on the right
    // column, so both are set here, after it, to the left one.
    backButton.down = &upKeyButton;
    backButton.up = &joyFireButton;

    focusManager.handlers.clear();

    pageTitleLabel.position.set(18.0f, 27.5f, 0.0f);
    pageTitleLabel.text.clear();
    pageTitleLabel.setFont(gFont);
    // The title is a root of its own, not a child of the panel, so it needs its own test against
    // being added twice.
    if (std::find(roots.begin(), roots.end(), &pageTitleLabel) == roots.end())
        addRoot(&pageTitleLabel);
    backButton.hideList.push_back(&pageTitleLabel);
    for (KeyBindingButton* b : keys)
        backButton.hideList.push_back(b);
    for (JoyBindingButton* b : joys)
        backButton.hideList.push_back(b);

    // Without controls the pointers stay null, and the key buttons keep the captions they have.
    const int* bindings[6] = {nullptr};
    if (gControls) {
        bindings[0] = &gControls->upKey;
        bindings[1] = &gControls->downKey;
        bindings[2] = &gControls->leftKey;
        bindings[3] = &gControls->rightKey;
        bindings[4] = &gControls->fireKey;
        bindings[5] = &gControls->bombKey;
    }
    const struct {
        const char* text;
        float x, y;
        bool centred;
        KeyBindingButton* button;  // the row's binding, or null for a section title
        int key;                   // index into the key bindings, or -1 for a joystick row
    } rows[kControlsLabelCount] = {
        {"KEYBOARD", 14, 18, true, nullptr, 0},   {"UP", 2, 16, false, keys[0], 0},
        {"DOWN", 2, 14, false, keys[1], 1},       {"LEFT", 15, 14, false, keys[2], 2},
        {"RIGHT", 15, 16, false, keys[3], 3},     {"FIRE", 2, 12, false, keys[4], 4},
        {"BOMB", 15, 12, false, keys[5], 5},      {"JOYSTICK", 14, 9, true, nullptr, 0},
        {"FIRE", 2, 7, false, joys[0], -1},       {"BOMB", 15, 7, false, joys[1], -1},
    };
    // The loop also places the binding buttons and registers them as handlers, so without the
    // arrays from init() just BACK would be usable.
    for (int i = 0; i < kControlsLabelCount && controlsLabels; ++i) {
        TextLabel& label = controlsLabels[i];
        label.dead = 0;
        label.position.set(rows[i].x, rows[i].y, 0.0f);
        label.text = rows[i].text;
        label.centred = rows[i].centred ? 1 : 0;
        label.setFont(gFont);
        attach(menuPanel, label);
        backButton.hideList.push_back(&label);
        KeyBindingButton* b = rows[i].button;
        // Section titles leave here, so the key index 0 in their rows is not used.
        if (!b)
            continue;
        b->owner = this;
        // A button sits 3 to the right of its caption and 1 below: UP at (2, 16) has its button at
        // (5, 15).
        b->position.set(rows[i].x + 3.0f, rows[i].y - 1.0f, 0.0f);
        // setKey() is the same call that ends a capture: it names the key and clears editing, and
        // LeftKeyButton's version also writes the unchanged code back to the controls.
        if (rows[i].key >= 0) {
            if (bindings[rows[i].key])
                b->setKey(*bindings[rows[i].key]);
        } else if (gControls) {
            // The cast holds because -1 appears only in the two rows whose button comes from joys.
            static_cast<JoyBindingButton*>(b)->setButton(b == joys[0] ? gControls->joyFire : gControls->joyBomb);
        }
        b->label.setFont(gFont);
        b->label.centred = 1;
        focusManager.handlers.push_back(b);
    }

    backButton.owner = this;
    placeButton(backButton, "BACK", 9.0f, 2.0f);
    focusManager.handlers.push_back(&backButton);
    backButton.selected = 1;
    focusManager.focus = &backButton;
    focusManager.escape = &backButton;

    for (KeyBindingButton* b : keys)
        attach(menuPanel, *b);
    for (JoyBindingButton* b : joys)
        attach(menuPanel, *b);
    attach(menuPanel, backButton);

    menuPanel.width = 27.0f;
    menuPanel.height = 20.0f;
    menuPanel.layout();
    menuPanel.position.set(36.5f, 3.0f, menuPanel.position.z);
    panelShift = 1;
    settleRoots();
}

void MenuState::applyVideoOptions()
{
    showMainPage();
    resetPanels();

    const OptionsDialog& d = optionsDialog;
    const int32_t resolution = d.values[OptionsDialog::Resolution];
    const bool depth32 = d.values[OptionsDialog::ColourDepth] != 0;
    const int32_t textures = d.values[OptionsDialog::Textures];
    // With resolution and depth unchanged the GL context survives, so a new texture quality is
    // applied in place, and only if it differs.
    if (resolution == int32_t(resolutionIndex) && depth32 == (colorDepth == 32)) {
        if (textures != textureQuality) {
            textureQuality = textures;
            if (gTextureManager)
                gTextureManager->applyQuality(textures);
        }
        shadowQuality = d.values[OptionsDialog::Shadows];
    } else {
        // A new video mode is a new GL context: every display list and texture name goes.
        tunnel.dropList();
        // The renderer's init() takes no arguments, so the chosen mode has to be in the globals
        // before it is called.
        resolutionIndex = uint32_t(resolution);
        colorDepth = depth32 ? 32 : 16;
        // Lists belong to the current context and must be deleted before init() replaces it. A
        // base of 0 means none are reserved, as GL does not hand out 0.
        if (gFont && gFont->listBase)
            glDeleteLists(gFont->listBase, 256);
        // Textures are unloaded before the mode change and reloaded after it, when there is a new
        // context to take them.
        if (gTextureManager)
            gTextureManager->unloadAll();
        textureQuality = textures;
        if (Renderer* r = dynamic_cast<Renderer*>(renderer))
            r->init();
        SystemCursor::hide();
        if (gTextureManager)
            gTextureManager->reloadAll();
        if (gFont) {
            // New list numbers are reserved in the new context before the glyphs are built into
            // them.
            gFont->reserveLists();
            gFont->build(gFont->name.empty() ? std::string("fontinter.tex") : gFont->name);
        }
        shadowQuality = d.values[OptionsDialog::Shadows];
        if (gMouse) {
            // The mouse takes over the new window's size as its range.
            gMouse->width = float(windowWidth);
            gMouse->height = float(windowHeight);
        }
    }
    vsyncEnabled = d.values[OptionsDialog::Vsync] != 0 ? 1 : 0;
}

void MenuState::resetPanels()
{
    // Makes the panel the one in use and sets both windows aside, whichever of them was open.
    menuPanel.position.z = 0.0f;
    loadDialog.position.z = 10.0f;
    optionsDialog.position.z = 10.0f;
}

// The page opened next has to clear the flag before settleRoots() purges dead roots.
void MenuState::hidePanel() { menuPanel.dead = 1; }

#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "frontend/BuyButton.h"
#include "frontend/DemoBomb.h"
#include "frontend/DemoControls.h"
#include "frontend/FocusManager.h"
#include "frontend/NextItemButton.h"
#include "frontend/PrevItemButton.h"
#include "frontend/ReplaceWeaponDialog.h"
#include "frontend/SaveDialog.h"
#include "frontend/SaveGameButton.h"
#include "frontend/ShopContext.h"
#include "frontend/StartStageButton.h"
#include "frontend/TutorialDialog.h"
#include "frontend/TutorialStep.h"
#include "media/ParticleSystem.h"
#include "media/ReverseScrollingBackdrop.h"
#include "media/TextLabel.h"
#include "player/PlayerShip.h"
#include "world/GameState.h"
#include "world/SpinningMeshNode.h"

class Button;
class Weapon;

// The animation phases the shop keeps from one visit to the next: the homing target's sway, the
// demonstration ship's bob and the charge's pulse. Each moves by 0.1 a use, wrapping at 2 pi.
extern float targetPhase;
extern float demoBobPhase;
extern float demoBombPhase;

// The shop between two stages (and the first stop of a restored game). A game state of its own,
// so that the player's real weapons, fitted one by one on a demonstration ship, fire into its
// lists exactly as in play. Its buttons and dialogs only write into `context`; the step acts.
class ShopState : public GameState {
public:
    static constexpr float kPi = 3.1415927f;

    ShopState();
    ShopState(const ShopState&) = delete;
    ShopState& operator=(const ShopState&) = delete;

    void init() override;
    void enter() override;
    void leave() override;
    void step() override;

    // Parts of the step, public for tests.
    void runTour();
    void presentItem();

    static void advancePhase(float& phase);
    // "ENTERING STAGE 2-2" for stage index 4, "ENTERING FINAL STAGE" from index 12 on.
    static std::string stageCaption(int stage);
    // An amount as the shop prints it: commas, a minus sign when negative, blanks to 8 characters.
    static std::string amountText(int amount);
    static void setCaption(Button& button, const std::string& caption);
    // Stores the previous state and computes the world transforms twice: no sliding in.
    static void settleWindow(Node& window);

    ShopContext context;
    PlayerShip demoShip;
    DemoControls demoControls;
    FocusManager focusManager;
    ReplaceWeaponDialog replaceDialog;
    SaveDialog saveDialog;
    TutorialDialog tutorialDialog;
    NextItemButton nextButton;
    PrevItemButton prevButton;
    BuyButton buyButton;
    SaveGameButton saveButton;
    StartStageButton startButton;
    TextLabel itemNameLabel;
    TextLabel itemStatusLabel;
    TextLabel priceLabel;
    TextLabel cashLabel;
    TextLabel captionLabel;
    TextLabel tutorialLine1Label;
    TextLabel tutorialLine2Label;
    std::unique_ptr<DemoBomb> demoBomb;
    ReverseScrollingBackdrop backdrop;
    SpinningMeshNode extraLifeModel;
    ParticleSystem extraLifeFlames[2];
    Weapon* playerWeapons[ShopContext::kWeaponCount] = {};
    std::vector<TutorialStep> tutorialSteps;
    int32_t tutorialClock = 0;
    uint32_t tutorialIndex = 0;
    int32_t tutorialHighlight = 0;
    uint8_t prepared = 0;  // the first entry logs its preparation

private:
    void buildTour();
    void restoreControls();
    // Takes the nodes off the roots (dead flags), then unlinks the dead roots.
    void hideDemos(Node* a, Node* b);
    void showDemo(Node& node);
    // The status line and the price of weapon w; returns the weapon raised for the show, if any.
    Weapon* presentWeapon(Weapon& w);
    void presentCharge();
    void presentExtraLife();
};

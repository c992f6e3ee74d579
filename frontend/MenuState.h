#pragma once
#include <cstdint>
#include <list>
#include <string>

#include "engine/State.h"
#include "frontend/BackButton.h"
#include "frontend/BombKeyButton.h"
#include "frontend/ControlsButton.h"
#include "frontend/DifficultyButton.h"
#include "frontend/DownKeyButton.h"
#include "frontend/FireKeyButton.h"
#include "frontend/FocusManager.h"
#include "frontend/HighScoresButton.h"
#include "frontend/JoyBombButton.h"
#include "frontend/JoyFireButton.h"
#include "frontend/LeftKeyButton.h"
#include "frontend/LoadDialog.h"
#include "frontend/LoadGameButton.h"
#include "frontend/MenuTunnel.h"
#include "frontend/NameEntryField.h"
#include "frontend/OptionsButton.h"
#include "frontend/OptionsDialog.h"
#include "frontend/QuitButton.h"
#include "frontend/RightKeyButton.h"
#include "frontend/StartGameButton.h"
#include "frontend/UpKeyButton.h"
#include "media/Camera.h"
#include "media/ColorQuad.h"
#include "media/Panel.h"
#include "media/ScreenQuad.h"
#include "media/StaticLight.h"
#include "media/TextLabel.h"

class Node;
class PlayerShip;
class Profile;

// The title screen: the title over the tunnel, the version, a message line and the menu window
// whose pages the buttons switch; it also reads the typed codes.
class MenuState : public State {
public:
    static constexpr int kMessageSteps = 50;
    static constexpr int kControlsLabelCount = 10;

    MenuState();
    ~MenuState() override;
    MenuState(const MenuState&) = delete;
    MenuState& operator=(const MenuState&) = delete;

    void init() override;
    void enter() override;
    void step() override;

    virtual void commitHighScore();
    virtual void showNameEntryPage();
    virtual void showOptionsPage();
    virtual void showLoadPage();
    virtual void showMainPage();
    virtual void showDifficultyPage();
    virtual void showHighScoresPage();
    virtual void showControlsPage();
    virtual void applyVideoOptions();
    virtual void resetPanels();
    virtual void hidePanel();

    // Each node stores its previous transform, then all of them update with their subtrees, so a
    // page built this step shows in place.
    static void settleNodes(const std::list<Node*>& nodes);
    // The same XOR routine scrambles and unscrambles; no byte becomes zero.
    static std::string scrambleString(const std::string& text);

    PlayerShip* ship = nullptr;
    Profile* profile = nullptr;
    FocusManager focusManager;
    Panel menuPanel;
    StartGameButton startGameButton;
    LoadGameButton loadGameButton;
    HighScoresButton highScoresButton;
    ControlsButton controlsButton;
    OptionsButton optionsButton;
    QuitButton quitButton;
    DifficultyButton difficultyButtons[DifficultyButton::ModeCount];
    BackButton backButton;
    UpKeyButton upKeyButton;
    DownKeyButton downKeyButton;
    LeftKeyButton leftKeyButton;
    RightKeyButton rightKeyButton;
    FireKeyButton fireKeyButton;
    BombKeyButton bombKeyButton;
    JoyFireButton joyFireButton;
    JoyBombButton joyBombButton;
    LoadDialog loadDialog;
    OptionsDialog optionsDialog;
    TextLabel* controlsLabels = nullptr;
    TextLabel* scoreNameLabels = nullptr;
    TextLabel* scoreValueLabels = nullptr;
    TextLabel pageTitleLabel;
    TextLabel versionLabel;
    TextLabel messageLabel;
    int32_t messageTimer = 0;
    uint8_t swarmMessage = 0;
    uint8_t turboMessage = 0;
    Camera camera;
    ScreenQuad shadeQuad;
    MenuTunnel tunnel;
    ColorQuad titlePicture;
    StaticLight keyLight;
    StaticLight fillLight;
    TextLabel namePromptLabel;
    TextLabel modeLabel;
    NameEntryField nameField;
    uint8_t panelShift = 0;
    std::string typedCodes;
    uint8_t keyPressedLastStep = 0;

private:
    MenuButton* mainButtons[6];

    void readTypedCodes();
    void showMessage(const std::string& text);
    // Unlinks the dead roots, purges the others, then settles them twice.
    void settleRoots();
    void hideMainButtons();
    void placeButton(Button& button, const std::string& caption, float x, float y);
};

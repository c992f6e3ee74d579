/*
 * Builds the load window once, with fixed places and arrow-key links for its slots and CANCEL.
 * open() adds these controls to the caller's handler list and puts the focus on CANCEL, while
 * cancelAction() hands the screen back to the menu.
 */
#include "frontend/LoadDialog.h"

#include "frontend/MenuState.h"
#include "media/RenderBucket.h"

LoadDialog::LoadDialog()
{
    bucket = RenderBucket::HudBlend;
    position.set(7.5f, 7.0f, 10.0f);
    width = 25.0f;
    height = 15.0f;
    layout();

    // Slots 0 to 2 fill the left column from the top, 3 to 5 the right one.
    static const float kPlaces[kSlotCount][2] = {{2, 11}, {2, 8.5f}, {2, 6}, {13, 11}, {13, 8.5f}, {13, 6}};
    for (int i = 0; i < kSlotCount; ++i) {
        LoadSlotButton& b = slotButtons[i];
        b.slotIndex = i;
        b.position.set(kPlaces[i][0], kPlaces[i][1], 0.0f);
        addChild(&b);
    }
    ButtonHandler* cancel = &cancelButton;
    LoadSlotButton* s = slotButtons;
    // Up and down within a column (CANCEL below both), left and right across the columns.
    const struct {
        ButtonHandler *up, *down, *side;
    } links[kSlotCount] = {
        {cancel, &s[1], &s[3]}, {&s[0], &s[2], &s[4]}, {&s[1], cancel, &s[5]},
        {cancel, &s[4], &s[0]}, {&s[3], &s[5], &s[1]}, {&s[4], cancel, &s[2]},
    };
    // With two columns, left and right lead to the same neighbour: slot 0 goes to slot 3 either
    // way, and slot 3 back to slot 0.
    for (int i = 0; i < kSlotCount; ++i) {
        s[i].up = links[i].up;
        s[i].down = links[i].down;
        s[i].left = s[i].right = links[i].side;
    }
    cancelButton.dialog = this;
    // CANCEL is reached from both columns but leads up to the left one's bottom slot.
    cancelButton.up = &s[2];
    cancelButton.label.text = "CANCEL";
    cancelButton.position.set(7.5f, 1.5f, 0.0f);
    addChild(&cancelButton);

    promptLabel.centred = 1;
    promptLabel.position.set(12.5f, 4.5f, 0.0f);
    addChild(&promptLabel);
}

void LoadDialog::open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape)
{
    // The controls are appended, so a caller that wants just this window's controls must pass an
    // empty list.
    for (LoadSlotButton& b : slotButtons)
        handlers.push_back(&b);
    handlers.push_back(&cancelButton);
    cancelButton.selected = 1;
    focus = &cancelButton;
    escape = &cancelButton;
    promptLabel.text = "CHOOSE A SAVE SLOT OR HIT CANCEL";
    std::list<Node*> window{this};
    MenuState::settleNodes(window);
}

void LoadDialog::cancelAction()
{
    if (!menu)
        return;
    // The depths are put back first because showMainPage() keeps the panel's z and settles the
    // nodes with it.
    menu->resetPanels();
    menu->showMainPage();
}

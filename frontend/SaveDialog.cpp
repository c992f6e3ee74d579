/*
 * Lays out six save slots in two columns of three above CANCEL and wires the keyboard links
 * between them once, in the constructor. Each open points the fields at the current context,
 * reloads their names from the profile and adds the controls to the caller's handlers. Closing is
 * only a flag in the shop context, which the shop's step acts on.
 */
#include "frontend/SaveDialog.h"

#include "engine/Globals.h"
#include "engine/Profile.h"
#include "frontend/ShopContext.h"
#include "frontend/ShopState.h"

#include <cstring>

namespace {

// Never past the field, whatever the file held.
std::string slotName(const SavedGame& slot)
{
    return std::string(slot.name, strnlen(slot.name, sizeof slot.name));
}

}  // namespace

SaveDialog::SaveDialog()
{
    position.set(7.5f, 7.0f, 0.0f);
    width = 25.0f;
    height = 15.0f;
    layout();

    // Slots 0 to 2 run down the left column and 3 to 5 down the right, so a sideways neighbour is
    // three indices away: slot 1 pairs with slot 4.
    static const float kPlaces[kSlotCount][2] = {{2, 11}, {2, 8.5f}, {2, 6}, {13, 11}, {13, 8.5f}, {13, 6}};
    SaveSlotField* s = slotFields;
    ButtonHandler* cancel = &cancelButton;
    // Down a column and on to CANCEL, up the reverse way, left and right across the columns.
    const struct {
        ButtonHandler *up, *down, *side;
    } links[kSlotCount] = {
        {cancel, &s[1], &s[3]}, {&s[0], &s[2], &s[4]}, {&s[1], cancel, &s[5]},
        {cancel, &s[4], &s[0]}, {&s[3], &s[5], &s[1]}, {&s[4], cancel, &s[2]},
    };
    for (int i = 0; i < kSlotCount; ++i) {
        s[i].slotIndex = i;
        s[i].position.set(kPlaces[i][0], kPlaces[i][1], 0.0f);
        s[i].up = links[i].up;
        s[i].down = links[i].down;
        s[i].left = s[i].right = links[i].side;
        s[i].label.centred = 1;
        addChild(&s[i]);
    }
    cancelButton.action = &SaveDialog::cancel;
    // Both columns lead down to CANCEL, but the way up is always into the left one.
    cancelButton.up = &s[2];
    cancelButton.position.set(7.5f, 1.5f, 0.0f);
    addChild(&cancelButton);
    statusLabel.centred = 1;
    statusLabel.position.set(12.5f, 4.5f, 0.0f);
    addChild(&statusLabel);
}

void SaveDialog::open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape)
{
    for (int i = 0; i < kSlotCount; ++i) {
        SaveSlotField& field = slotFields[i];
        field.slotIndex = i;
        field.context = context;
        field.statusLabel = &statusLabel;
        field.label.setFont(gFont);
        // Without a profile the fields keep the text they already had.
        if (context && context->profile)
            field.text = slotName(context->profile->savedGames[i]);
        handlers.push_back(&field);
    }
    handlers.push_back(&cancelButton);
    ShopState::setCaption(cancelButton, "CANCEL");
    cancelButton.selected = 1;
    focus = &cancelButton;
    escape = &cancelButton;
    statusLabel.setFont(gFont);
    statusLabel.text = "CHOOSE A SAVE SLOT OR HIT CANCEL";
    statusLabel.colour = Vector3(1.0f, 1.0f, 1.0f);
    cancelButton.context = context;
    // Comes last, once the texts and fonts are in place.
    ShopState::settleWindow(*this);
}

void SaveDialog::cancel(ShopContext& c)
{
    c.closeSave = 1;
}

#pragma once
#include "frontend/ChoiceButton.h"
#include "frontend/Dialog.h"
#include "frontend/SaveSlotField.h"
#include "media/TextLabel.h"

struct ShopContext;

// The save window: the six slots by name in two columns, CANCEL and a status line.
class SaveDialog : public Dialog {
public:
    static constexpr int kSlotCount = 6;

    SaveDialog();

    // Shows the slots' current names; CANCEL is the focus and the Escape control.
    void open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape) override;
    // CANCEL, or Escape outside an edit: closes the window, nothing written.
    static void cancel(ShopContext& context);

    ShopContext* context = nullptr;
    SaveSlotField slotFields[kSlotCount];
    ChoiceButton cancelButton;
    TextLabel statusLabel;
};

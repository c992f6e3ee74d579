#pragma once
#include "frontend/Dialog.h"
#include "frontend/LoadCancelButton.h"
#include "frontend/LoadSlotButton.h"
#include "media/TextLabel.h"

class MenuState;

// The load window: six slot buttons in two columns, a prompt and CANCEL, laid out once.
class LoadDialog : public Dialog {
public:
    static constexpr int kSlotCount = 6;

    LoadDialog();
    LoadDialog(const LoadDialog&) = delete;
    LoadDialog& operator=(const LoadDialog&) = delete;

    void open(std::vector<ButtonHandler*>& handlers, ButtonHandler*& focus, ButtonHandler*& escape) override;
    // CANCEL's action.
    void cancelAction();

    LoadSlotButton slotButtons[kSlotCount];
    LoadCancelButton cancelButton;
    TextLabel promptLabel;
    MenuState* menu = nullptr;
};

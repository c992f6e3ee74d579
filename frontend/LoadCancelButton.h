#pragma once
#include "frontend/MenuButton.h"

class LoadDialog;

// CANCEL of the load window.
class LoadCancelButton : public MenuButton {
public:
    void activate() override;

    LoadDialog* dialog = nullptr;
};

#pragma once
#include "frontend/TextField.h"

class MenuState;

// The name typed for a new high score; only the typed text shows, no button quad.
class NameEntryField : public TextField {
public:
    void activate() override;
    void cancel() override;
    void commit() override;
    void draw() override {}

    MenuState* owner = nullptr;
};

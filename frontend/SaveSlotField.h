#pragma once
#include <cstdint>

#include "frontend/TextField.h"

struct ShopContext;
class TextLabel;

// One slot of the save window: activating it types the slot's name, Enter saves the game there.
class SaveSlotField : public TextField {
public:
    static const char* const kFileName;

    void activate() override;
    void cancel() override;
    // Fills the slot from the ship and the profile, then writes all six slots to the file.
    void commit() override;

    ShopContext* context = nullptr;
    int32_t slotIndex = 0;
    TextLabel* statusLabel = nullptr;
};

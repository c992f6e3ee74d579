#pragma once
#include <cstdint>

#include "frontend/Dialog.h"
#include "frontend/GammaButton.h"
#include "frontend/OptionValueButton.h"
#include "frontend/OptionsReturnButton.h"
#include "media/TextLabel.h"

// The options window: resolution, colour depth, gamma, texture and shadow quality, vertical sync.
// The rows edit values held here until RETURN; only gamma acts at once.
class OptionsDialog : public Dialog {
public:
    enum Row { Resolution, ColourDepth, Gamma, Textures, Shadows, Vsync, RowCount };

    OptionsDialog();
    OptionsDialog(const OptionsDialog&) = delete;
    OptionsDialog& operator=(const OptionsDialog&) = delete;

    // The row's two buttons, "< " first (the gamma row's are GammaButtons).
    Button* lessButton(int row);
    Button* moreButton(int row);
    // Every caption and value label, for the font.
    void setFont();

    int32_t values[RowCount] = {};  // the gamma entry is unused: gamma lives in the display
    TextLabel captions[RowCount];
    TextLabel valueLabels[RowCount];
    OptionValueButton less[RowCount];
    OptionValueButton more[RowCount];
    GammaButton gammaLess;
    GammaButton gammaMore;
    OptionsReturnButton returnButton;
};

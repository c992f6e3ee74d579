/*
 * Builds the options window from a table of rows, each with a caption, a value label and a pair of
 * step buttons. The buttons hold pointers into this object's own values and labels, so a press
 * changes the value here and the button's next update refreshes the label. Gamma has its own
 * button type, and lessButton() and moreButton() hide that difference from layout, navigation and
 * font setup.
 */
#include "frontend/OptionsDialog.h"

#include "engine/Globals.h"
#include "media/RenderBucket.h"
#include "platform/DisplaySettings.h"

OptionsDialog::OptionsDialog()
{
    bucket = RenderBucket::HudBlend;
    width = 30.0f;
    height = 19.0f;
    position.set(5.0f, 4.5f, 0.0f);
    layout();

    static const struct {
        const char* caption;
        float y;
        uint8_t wrap;
        std::vector<std::string> texts;
    } kRows[RowCount] = {
        {"RESOLUTION :", 16, 0, {"640x480", "800x600", "1024x768", "1280x1024", "1600x1200"}},
        {"COLOR DEPTH :", 14, 1, {"16 bits", "32 bits"}},
        {"GAMMA CORRECTION :", 12, 0, {}},
        {"TEXTURES QUALITY :", 10, 0, {"LOW", "MEDIUM", "HIGH", "HIGHEST"}},
        {"SHADOWS QUALITY :", 8, 0, {"NONE", "LOW", "MEDIUM", "HIGH"}},
        {"VERTICAL SYNC. :", 6, 1, {"OFF", "ON"}},
    };
    for (int r = 0; r < RowCount; ++r) {
        captions[r].text = kRows[r].caption;
        captions[r].position.set(3.0f, kRows[r].y, 0.0f);
        valueLabels[r].centred = 1;
        valueLabels[r].position.set(22.0f, kRows[r].y, 0.0f);
        addChild(&captions[r]);
        addChild(&valueLabels[r]);
        // This also fills the plain gamma pair, but those two are never added as children;
        // lessButton() and moreButton() return the GammaButtons instead.
        for (int d = 0; d < 2; ++d) {
            OptionValueButton& b = d ? more[r] : less[r];
            b.direction = uint8_t(d);
            b.value = &values[r];
            b.valueLabel = &valueLabels[r];
            b.wrap = kRows[r].wrap;
            b.texts = kRows[r].texts;
        }
        Button* l = lessButton(r);
        Button* m = moreButton(r);
        l->label.text = "< ";
        m->label.text = "> ";
        l->position.set(17.0f, kRows[r].y - 1.0f, 0.0f);
        m->position.set(26.0f, kRows[r].y - 1.0f, 0.0f);
        // With two buttons in a row, left and right both lead to the other one.
        l->left = l->right = m;
        m->left = m->right = l;
        addChild(l);
        addChild(m);
    }
    gammaLess.direction = 0;
    gammaMore.direction = 1;
    gammaLess.valueLabel = gammaMore.valueLabel = &valueLabels[Gamma];
    // Below 32 bits the maximum is 0, so a step up from 0 wraps straight back to 0 and the row
    // stays at "16 bits".
    more[ColourDepth].maximum = less[ColourDepth].maximum = getMaxColorDepth() >= 32 ? 1 : 0;
    more[Vsync].maximum = less[Vsync].maximum = 1;

    // Two columns down the rows to RETURN and round again.
    for (int r = 0; r < RowCount; ++r) {
        Button* columns[2] = {lessButton(r), moreButton(r)};
        for (int c = 0; c < 2; ++c) {
            // Below the last row both columns lead to RETURN; for example, Shadows leads to Vsync,
            // and Vsync to RETURN.
            Button* below = r + 1 < RowCount ? (c ? moreButton(r + 1) : lessButton(r + 1)) : &returnButton;
            columns[c]->down = below;
            below->up = columns[c];
        }
        if (r == 0)
            columns[0]->up = columns[1]->up = &returnButton;
    }
    // The loop left this pointing at the right-hand button, the last one linked, so it is set to
    // the left column here.
    returnButton.up = lessButton(Vsync);
    returnButton.down = lessButton(Resolution);
    returnButton.label.text = "RETURN";
    returnButton.position.set(10.0f, 2.0f, 0.0f);
    addChild(&returnButton);
}

Button* OptionsDialog::lessButton(int row) { return row == Gamma ? static_cast<Button*>(&gammaLess) : &less[row]; }

Button* OptionsDialog::moreButton(int row) { return row == Gamma ? static_cast<Button*>(&gammaMore) : &more[row]; }

// Goes through the accessors so that the gamma buttons on show get the font too.
void OptionsDialog::setFont()
{
    for (int r = 0; r < RowCount; ++r) {
        captions[r].setFont(gFont);
        valueLabels[r].setFont(gFont);
        lessButton(r)->label.setFont(gFont);
        moreButton(r)->label.setFont(gFont);
    }
    returnButton.label.setFont(gFont);
}

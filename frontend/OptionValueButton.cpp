/*
 * Steps an integer between 0 and maximum, and on each update writes the matching text to the row's
 * label. The step limit is maximum, not the length of texts.
 */
#include "frontend/OptionValueButton.h"

#include "media/TextLabel.h"

OptionValueButton::OptionValueButton() { width = 1.5f; }

void OptionValueButton::update()
{
    Button::update();
    if (!valueLabel || !value)
        return;
    // A hand-edited setting may lie outside the list: show the nearest entry.
    int index = *value;
    if (index < 0)
        index = 0;
    // An empty list gives -1 here, which leaves the label blank.
    if (index >= int(texts.size()))
        index = int(texts.size()) - 1;
    valueLabel->text = index >= 0 ? texts[index] : std::string();
    valueLabel->colour.set(1.0f, 1.0f, 0.4f);
}

void OptionValueButton::activate()
{
    if (!value)
        return;
    // With maximum 1, stepping up from 1 returns to 0 if wrap is set and otherwise stays at 1.
    if (direction == 1) {
        *value += 1;
        if (*value > maximum)
            *value = wrap ? 0 : maximum;
    } else {
        *value -= 1;
        if (*value < 0)
            *value = wrap ? maximum : 0;
    }
}

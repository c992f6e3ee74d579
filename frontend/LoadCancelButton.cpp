/*
 * Hands the press to the load window, which returns to the main page.
 */
#include "frontend/LoadCancelButton.h"

#include "frontend/LoadDialog.h"

void LoadCancelButton::activate()
{
    if (dialog)
        dialog->cancelAction();
}

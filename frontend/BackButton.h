#pragma once
#include <vector>

#include "frontend/MenuButton.h"

class Node;

// CANCEL or BACK: hides the page's widgets and itself, then shows the main page.
class BackButton : public MenuButton {
public:
    void activate() override;

    std::vector<Node*> hideList;  // not owned
};

#pragma once
#include "engine/Globals.h"
#include "engine/Keyboard.h"
#include "engine/Mouse.h"
#include "frontend/FocusManager.h"
#include "platform/KeyText.h"
#include "support/FakeInput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

// Keyboard and mouse over a scripted input, installed as the globals the front end reads.
class FrontendFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        gKeyboard = &keyboard;
        gMouse = &mouse;
        menuKeyDelay = 0;
        menuClickDelay = 0;
        KeyText::reset();
        park(0.5f, 29.5f);
        frame();
    }
    void TearDown() override
    {
        gKeyboard = nullptr;
        gMouse = nullptr;
    }

    // The pointer on the 40 x 30 screen (the mouse maps 640 x 480 pixels onto it).
    void park(float x, float y)
    {
        input.mouseX = int(x * 16.0f);
        input.mouseY = int((30.0f - y) * 16.0f);
    }
    void setButton(bool down) { input.mouseButtons = down ? 1u : 0u; }
    // Exactly these keys are held.
    void hold(const std::vector<int>& keys)
    {
        std::fill(input.keys.begin(), input.keys.end(), 0);
        for (int k : keys)
            input.keys[k] = 1;
    }
    // What the main loop does before a step.
    void frame()
    {
        keyboard.update();
        mouse.update();
    }

    FakeInput input;
    Keyboard keyboard{&input};
    Mouse mouse{&input};
};

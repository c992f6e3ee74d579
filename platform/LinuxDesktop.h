#pragma once
#include <string>
#include <vector>

#include "platform/Desktop.h"

// Linux stand-ins. Every child program gets an argument vector, never a shell string.
class LinuxDesktop : public Desktop {
public:
    // The text always goes to stderr; a dialog is shown through zenity or xmessage when one
    // is installed and a display is open; anything else answers No.
    bool askYesNo(const std::string& title, const std::string& text) override;
    // xdg-open, not waited for; failures are ignored.
    void openDocument(const std::string& path) override;
    // The companion is a Windows program outside the game: nothing to start here.
    void startCompanion(const std::string&, const std::string&, const std::string&) override {}

    static std::string toLocalPath(const std::string& path);
    // Runs a program found on PATH and waits; its exit status, or -1 when it could not run.
    static int runAndWait(const std::vector<std::string>& argv);
    static bool spawn(const std::vector<std::string>& argv);
};

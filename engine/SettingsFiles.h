#pragma once
#include <string>

class Profile;

// The settings file (video settings) and the unlock file (modes and tutorial counter).
class SettingsFiles {
public:
    // Fixed markers of the unlock lines; any other value keeps the mode locked.
    static constexpr const char* kTurboMarker = "731";
    static constexpr const char* kSwarmMarker = "468";

    // A missing file: counter 0, flags untouched.
    static void readUnlocks(const std::string& path, Profile& profile);
    static bool writeUnlocks(const std::string& path, const Profile& profile);
    static std::string unlockText(const Profile& profile);

    // Logs "Parsing config file..." and its outcome; false when the file is missing or
    // holds no key=value line. Keys present are applied in a fixed order, gamma at once.
    static bool readConfig(const std::string& path);
    static bool writeConfig(const std::string& path);
    static std::string configText();
};

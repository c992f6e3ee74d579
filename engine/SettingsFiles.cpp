/*
 * Loads and stores two small key/value text files: the unlock file, which works on a Profile, and
 * the video settings, which work on global variables and the gamma accessors. Reading goes through
 * ConfigFile, and video values are checked before they are applied. Writing first builds the whole
 * text in unlockText() or configText() and then hands it to SafeFileWriter, whose result is
 * returned. A key added to one direction has to be added to the other, or its value is lost on the
 * next save.
 */
#include "engine/SettingsFiles.h"

#include <cstdio>

#include "engine/ConfigFile.h"
#include "engine/Log.h"
#include "engine/Profile.h"
#include "engine/SafeFileWriter.h"
#include "platform/DisplaySettings.h"

void SettingsFiles::readUnlocks(const std::string& path, Profile& profile) {
    ConfigFile cf;
    if (!cf.load(path)) {
        profile.shopHelpCount = 0;
        return;
    }
    // The flags are only ever raised here: a missing line or another value leaves the flag as the
    // profile had it, so loading does not lock a mode again.
    if (cf.has("tlck") && cf.get("tlck") == kTurboMarker) profile.turboUnlocked = 1;
    if (cf.has("swrm") && cf.get("swrm") == kSwarmMarker) profile.swarmUnlocked = 1;
    profile.shopHelpCount = cf.getInt("lanch");
}

std::string SettingsFiles::unlockText(const Profile& profile) {
    std::string out;
    // A locked mode gets no line at all. The keys are written in capitals and looked up in lower
    // case, so reading them back relies on ConfigFile folding the case.
    if (profile.turboUnlocked) out += std::string("TLCK\t= ") + kTurboMarker + "\n";
    if (profile.swarmUnlocked) out += std::string("SWRM\t= ") + kSwarmMarker + "\n";
    out += "LANCH\t= " + std::to_string(profile.shopHelpCount) + "\n";
    return out;
}

bool SettingsFiles::writeUnlocks(const std::string& path, const Profile& profile) {
    return SafeFileWriter::write(path, unlockText(profile));
}

bool SettingsFiles::readConfig(const std::string& path) {
    gLog << "Parsing config file...";
    ConfigFile cf;
    if (!cf.load(path) || cf.entries.empty()) {
        gLog << "failed" << std::endl;
        return false;
    }
    // A hand-edited value the game never writes (a colour depth of 7 stops every start, and would
    // be written back) gives way to the start-up default.
    std::string refused;
    // Returns the stored number if the test accepts it, otherwise the fallback plus a log line.
    // With "res_bpp =7" the test for 16 or 32 fails, 32 is returned and the refused text is
    // "Reading res_bpp =7...failed (use default)".
    auto checked = [&cf, &refused](const char* key, bool valid(int), int fallback) {
        const int value = cf.getInt(key);
        if (valid(value))
            return value;
        refused += std::string("Reading ") + key + " =" + cf.get(key) + "...failed (use default)\n";
        return fallback;
    };
    // A key that is absent skips its check altogether, so the variable keeps its current value
    // rather than taking the fallback.
    if (cf.has("res"))
        resolutionIndex = uint32_t(checked("res", [](int v) { return v >= 0 && v < kResolutionCount; }, 0));
    if (cf.has("res_bpp"))
        colorDepth = uint32_t(checked("res_bpp", [](int v) { return v == 16 || v == 32; }, 32));
    if (cf.has("tex_quality"))
        textureQuality = checked("tex_quality", [](int v) { return v >= 0 && v <= 3; }, 1);
    if (cf.has("gamma")) setGamma(cf.getFloat("gamma"));
    if (cf.has("shadow_quality"))
        shadowQuality = checked("shadow_quality", [](int v) { return v >= 0 && v <= 3; }, 0);
    // Any non-zero number counts as on and is stored as 1.
    if (cf.has("vsync")) vsyncEnabled = cf.getInt("vsync") != 0 ? 1 : 0;
    // The refusals were collected until now so that they follow "done" instead of splitting the
    // "Parsing config file..." line.
    gLog << "done" << std::endl << refused;
    return true;
}

std::string SettingsFiles::configText() {
    char gamma[32];
    // %g keeps six significant digits, so a float 1.2, which widens to 1.20000005, is written as
    // plain 1.2.
    std::snprintf(gamma, sizeof gamma, "%g", double(getGamma()));
    std::string out;
    out += "res =" + std::to_string(resolutionIndex) + "\n";
    out += "res_bpp =" + std::to_string(colorDepth) + "\n";
    out += "tex_quality =" + std::to_string(textureQuality) + "\n";
    out += "shadow_quality =" + std::to_string(shadowQuality) + "\n";
    out += std::string("gamma =") + gamma + "\n";
    out += std::string("vsync =") + (vsyncEnabled ? "1" : "0") + "\n";
    return out;
}

bool SettingsFiles::writeConfig(const std::string& path) { return SafeFileWriter::write(path, configText()); }

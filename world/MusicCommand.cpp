/*
 * Plays or fades music through the sound manager, and does nothing without one. preload throws on
 * a refused path, whereas execute tests it again and simply plays nothing.
 */
#include "world/MusicCommand.h"

#include "engine/Globals.h"
#include "media/SoundManager.h"

MusicCommand::MusicCommand(const std::string& fileName, int milliseconds, int fade)
    : fileName(fileName), milliseconds(milliseconds), fade(fade) {}

bool MusicCommand::isSafePath(const std::string& path) {
    if (path.empty() || path[0] == '/' || path[0] == '\\' || path.find(':') != std::string::npos)
        return false;
    std::size_t start = 0;
    // The path is checked part by part, so "a/../b" is refused but "a..b" passes. With <=, the
    // empty part after a trailing slash is still visited before start passes the end.
    while (start <= path.size()) {
        std::size_t end = path.find_first_of("/\\", start);
        if (end == std::string::npos)
            end = path.size();
        if (path.compare(start, end - start, "..") == 0)
            return false;
        start = end + 1;
    }
    return true;
}

void MusicCommand::preload() {
    if (fade)
        return;
    if (!isSafePath(fileName))
        throw std::string("MusicCommand : music path not allowed : " + fileName);
    if (gSoundManager)
        gSoundManager->loadMusic(fileName);
}

bool MusicCommand::execute() {
    if (!gSoundManager)
        return true;
    if (fade)
        gSoundManager->fadeOutMusic(milliseconds);
    else if (isSafePath(fileName))
        gSoundManager->playMusic(fileName, milliseconds);
    return true;
}

/*
 * Runs one Application from creation to SDL shutdown and turns a thrown string, C string or
 * std::exception into text. The text is kept until the cleanup is over, so the user is asked about
 * the error only after the Application is deleted and SDL has stopped.
 */
#include "engine/ApplicationMain.h"

#include <SDL.h>

#include <cstdio>
#include <exception>
#include <string>

#include "engine/Application.h"
#include "engine/Log.h"
#include "platform/Desktop.h"
#include "platform/DisplaySettings.h"
#include "platform/Process.h"

int ApplicationMain::run(Desktop& desktop) {
    desktop.startCompanion("checker.exe", std::to_string(Process::id()), Process::currentFolder());

    std::string error;
    Application* application = nullptr;
    int result = 0;
    try {
        application = new Application();
        result = application->run();
    } catch (const std::string& message) {
        error = message;
    } catch (const char* message) {
        error = message ? message : "unknown error";
    } catch (const std::exception& e) {
        error = e.what();
    }
    std::fputs("35930656\n", stderr);
    std::fflush(stderr);

    // Still null when the constructor threw, and deleting null does nothing.
    delete application;

    setGamma(1.0f);

    gLog << "Stopping SDL...";
    SDL_Quit();
    gLog << "done" << std::endl;

    if (!error.empty()) {
        gLog << "\n\n" << "Reporting error : " << error << "\n\n";
        setGamma(1.0f);
        if (desktop.askYesNo(kErrorTitle, error + kErrorQuestion)) desktop.openDocument(kManualPage);
        return 1;
    }
    return result;
}

#pragma once
#include <string>

class Desktop;

// The program entry's work: create and run the Application, shut down, report a fatal error.
class ApplicationMain {
public:
    static constexpr const char* kErrorTitle = "KRAIL OSKIR Error";
    static constexpr const char* kErrorQuestion =
        "\n\nWould you like to open the ReadMe file for more information about how fix the problem ?";
    static constexpr const char* kManualPage = "manual\\technical.html";

    // The process exit status: 0 after a normal end, non-zero after a fatal error or when
    // SDL could not start.
    static int run(Desktop& desktop);
};

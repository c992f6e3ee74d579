/*
 * Runs the application on the system desktop and returns its result as the exit code; the
 * command-line arguments are ignored.
 */
#include "engine/ApplicationMain.h"
#include "platform/Desktop.h"

int main(int, char**) { return ApplicationMain::run(Desktop::system()); }

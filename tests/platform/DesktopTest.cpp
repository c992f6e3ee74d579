/*
 * Runs real child programs and changes the process's own environment to check path conversion,
 * exit codes and the yes/no question. PATH and DISPLAY belong to the whole process, so the tests
 * that change them copy the old values first and put them back at the end.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>
#include <string>

#include "platform/LinuxDesktop.h"
#include "platform/Process.h"

TEST(LinuxDesktop, PathsAndChildPrograms) {
    EXPECT_EQ(LinuxDesktop::toLocalPath("manual\\technical.html"), "manual/technical.html");
    EXPECT_EQ(LinuxDesktop::runAndWait({"true"}), 0);
    EXPECT_EQ(LinuxDesktop::runAndWait({"sh", "-c", "exit 7"}), 7);
    // A program that cannot be found gives -1, which no real exit code can equal, since those run
    // from 0 to 255.
    EXPECT_EQ(LinuxDesktop::runAndWait({"no-such-program-anywhere"}), -1);
    // Arguments reach the child as they are: no shell interprets them.
    EXPECT_EQ(LinuxDesktop::runAndWait({"test", "a;b $(x)", "=", "a;b $(x)"}), 0);
}

TEST(LinuxDesktop, NoDialogProgramMeansNo) {
    const char* old = std::getenv("PATH");
    // The text is copied because a later setenv may invalidate the pointer that getenv returned.
    const std::string saved = old ? old : "";
    setenv("PATH", "/nonexistent", 1);
    LinuxDesktop d;
    EXPECT_FALSE(d.askYesNo("KRAIL OSKIR Error", "text"));
    setenv("PATH", saved.c_str(), 1);
}

// A dialog program that would answer Yes: it is asked only while a display is open.
TEST(LinuxDesktop, DialogOnlyWithADisplay) {
    // mkdtemp overwrites the six X characters in place, so this must be a writable array and not a
    // pointer to a literal.
    char folder[] = "/tmp/krail-desktop.XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string zenity = std::string(folder) + "/zenity";
    // The unnamed stream closes at the end of this statement, so the script is complete on disk
    // before it is made executable and run.
    std::ofstream(zenity) << "#!/bin/sh\nexit 0\n";
    ASSERT_EQ(chmod(zenity.c_str(), 0755), 0);
    const char* oldPath = std::getenv("PATH");
    const char* oldDisplay = std::getenv("DISPLAY");
    const std::string savedPath = oldPath ? oldPath : "", savedDisplay = oldDisplay ? oldDisplay : "";
    // PATH holds just this folder, so an installed dialog program cannot answer in place of the
    // script.
    setenv("PATH", folder, 1);
    LinuxDesktop d;
    const char* const displays[] = {":99", "", nullptr};
    for (const char* display : displays) {
        if (display) setenv("DISPLAY", display, 1);
        else unsetenv("DISPLAY");
        // Of the three values, ":99" alone expects Yes: an empty DISPLAY counts as no display, the
        // same as an unset one.
        EXPECT_EQ(d.askYesNo("KRAIL OSKIR Error", "text"), display && *display) << (display ? display : "(unset)");
    }
    setenv("PATH", savedPath.c_str(), 1);
    // The old pointer is tested for null only, so a DISPLAY that was unset becomes unset again
    // instead of empty.
    if (oldDisplay) setenv("DISPLAY", savedDisplay.c_str(), 1);
    else unsetenv("DISPLAY");
    // rmdir removes only empty folders, so the script has to go first.
    unlink(zenity.c_str());
    rmdir(folder);
}

TEST(Process, FolderAndId) {
    EXPECT_FALSE(Process::currentFolder().empty());
    EXPECT_GT(Process::id(), 0);
}

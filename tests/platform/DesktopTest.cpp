#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/LinuxDesktop.h"
#include "platform/Process.h"

TEST(LinuxDesktop, PathsAndChildPrograms) {
    EXPECT_EQ(LinuxDesktop::toLocalPath("manual\\technical.html"), "manual/technical.html");
    EXPECT_EQ(LinuxDesktop::runAndWait({"true"}), 0);
    EXPECT_EQ(LinuxDesktop::runAndWait({"sh", "-c", "exit 7"}), 7);
    EXPECT_EQ(LinuxDesktop::runAndWait({"no-such-program-anywhere"}), -1);
    // Arguments reach the child as they are: no shell interprets them.
    EXPECT_EQ(LinuxDesktop::runAndWait({"test", "a;b $(x)", "=", "a;b $(x)"}), 0);
}

TEST(LinuxDesktop, NoDialogProgramMeansNo) {
    const char* old = std::getenv("PATH");
    const std::string saved = old ? old : "";
    setenv("PATH", "/nonexistent", 1);
    LinuxDesktop d;
    EXPECT_FALSE(d.askYesNo("KRAIL OSKIR Error", "text"));
    setenv("PATH", saved.c_str(), 1);
}

TEST(Process, FolderAndId) {
    EXPECT_FALSE(Process::currentFolder().empty());
    EXPECT_GT(Process::id(), 0);
}

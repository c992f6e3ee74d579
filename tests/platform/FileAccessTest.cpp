#include "platform/FileAccess.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/TempDir.h"

namespace {

// The answer of the check for an ordinary player: as root (the tests' usual user, who may write any
// file) it is asked from a child process running as "nobody". 2 means the child could not switch.
int askAsPlayer(const std::string& path) {
    if (geteuid() != 0)
        return FileAccess::mayReplace(path) ? 1 : 0;
    const pid_t child = fork();
    if (child == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0)
            _exit(2);
        _exit(FileAccess::mayReplace(path) ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return 2;
    return WEXITSTATUS(status);
}

TEST(FileAccess, APlayerMayReplaceOnlyWhatHeMayWrite) {
    TempDir dir;
    ASSERT_EQ(chmod(dir.path().c_str(), 0777), 0);  // the player works in this folder
    ASSERT_TRUE(TempDir::writeFile("writable", "x"));
    ASSERT_EQ(chmod("writable", 0666), 0);
    ASSERT_TRUE(TempDir::writeFile("read-only", "x"));
    ASSERT_EQ(chmod("read-only", 0444), 0);
    const struct {
        const char* name;
        int expected;
    } cases[] = {{"absent", 1}, {"writable", 1}, {"read-only", 0}};
    for (const auto& c : cases) {
        const int got = askAsPlayer(dir.path() + "/" + c.name);
        if (got == 2)
            GTEST_SKIP() << "cannot run as an unprivileged user here";
        EXPECT_EQ(got, c.expected) << c.name;
    }
}

}  // namespace

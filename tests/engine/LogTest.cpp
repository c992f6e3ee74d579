/*
 * Checks that log text can be read from the file while the log is still open, even without a line
 * end, and that open() discards the file's earlier content.
 */
#include <gtest/gtest.h>

#include "engine/Log.h"
#include "support/TempDir.h"

TEST(Log, EveryPieceIsOnDiskAtOnceAndEachRunStartsEmpty) {
    TempDir dir;
    TempDir::writeFile("krail.log", "an older run\n");
    Log log;
    log.write("Before open is lost");
    log.open("krail.log");
    log << "Mounting VFS...";
    EXPECT_EQ(TempDir::readFile("krail.log"), "Mounting VFS...");  // no outcome yet, still on disk
    log << "done" << std::endl << "max:" << 2 << ")" << -1 << ' ' << 7u << std::endl;
    EXPECT_EQ(TempDir::readFile("krail.log"), "Mounting VFS...done\nmax:2)-1 7\n");
    log.close();
}

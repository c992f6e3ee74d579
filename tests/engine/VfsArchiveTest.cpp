#include <gtest/gtest.h>

#include <string>
#include <type_traits>

#include "engine/VfsArchive.h"
#include "engine/VfsFile.h"
#include "support/TarWriter.h"
#include "support/TempDir.h"

namespace {

std::string thrownBy(VfsArchive& a, const std::string& name) {
    try {
        a.getFile(name);
    } catch (const std::string& e) {
        return e;
    }
    return "";
}

std::string mountError(const std::string& path) {
    VfsArchive a;
    try {
        a.mount(path);
    } catch (const std::string& e) {
        return e;
    }
    return "";
}

}  // namespace

TEST(VfsArchive, FindsMembersWhateverTheCase) {
    TempDir dir;
    TarWriter tar;
    tar.add("Sounds/Explosion1.WAV", "boom");
    tar.add("fontinter.tex", "source = fontinter.tga\n");
    ASSERT_TRUE(tar.write("a.tar"));
    VfsArchive a;
    ASSERT_TRUE(a.mount("a.tar"));
    VfsFile f = a.getFile("SOUNDS/explosion1.wav");
    ASSERT_EQ(f.getSize(), 4u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(f.getData()), 4), "boom");
    EXPECT_EQ(a.memberCount(), 2u);  // the end blocks make no entry
}

TEST(VfsArchive, HandlesShareOneReadAndFreeWithTheLast) {
    TempDir dir;
    TarWriter tar;
    tar.add("a.txt", "one");
    ASSERT_TRUE(tar.write("a.tar"));
    VfsArchive a;
    a.mount("a.tar");
    {
        VfsFile first = a.getFile("a.txt");
        // The archive changes under us: a cached member is not read again.
        TarWriter other;
        other.add("a.txt", "two");
        other.write("a.tar");
        VfsFile second = a.getFile("a.txt");
        EXPECT_EQ(second.getData(), first.getData());
        EXPECT_EQ(a.cachedCount(), 1u);
        VfsFile moved = std::move(first);  // a move hands the reference over
        EXPECT_EQ(a.cachedCount(), 1u);
    }
    EXPECT_EQ(a.cachedCount(), 0u);
    VfsFile again = a.getFile("a.txt");
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(again.getData()), again.getSize()), "two");
    static_assert(!std::is_copy_constructible<VfsFile>::value, "a copy would release twice");
    static_assert(!std::is_copy_assignable<VfsFile>::value, "a copy would release twice");
}

TEST(VfsArchive, TextStreamDropsCarriageReturns) {
    TempDir dir;
    TarWriter tar;
    tar.add("crlf.txt", "a=1\r\nb=2\r\n");
    tar.add("lf.txt", "a=1\nb=2\n");
    tar.write("a.tar");
    VfsArchive a;
    a.mount("a.tar");
    VfsFile crlf = a.getFile("crlf.txt");
    VfsFile lf = a.getFile("lf.txt");
    EXPECT_EQ(crlf.text(), lf.text());
    std::istringstream s1 = crlf.textStream();
    std::istringstream s2 = crlf.textStream();  // each call a fresh stream
    std::string l1, l2;
    std::getline(s1, l1);
    std::getline(s2, l2);
    EXPECT_EQ(l1, "a=1");
    EXPECT_EQ(l2, "a=1");
}

TEST(VfsArchive, ErrorsNameWhatFailed) {
    TempDir dir;
    EXPECT_EQ(mountError("data/krail.dat"), "VirtualFileSystem->VfsArchive.mount failed : 'data/krail.dat'");

    TarWriter tar;
    tar.add("x", "1");
    tar.write("a.tar");
    VfsArchive a;
    a.mount("a.tar");
    EXPECT_EQ(thrownBy(a, "Missing.TGA"), "VirtualFileSystem->VfsArchive.openFile failed : 'missing.tga'");
    EXPECT_EQ(a.cachedCount(), 0u);  // no empty entry left behind
    EXPECT_EQ(thrownBy(a, "Missing.TGA"), "VirtualFileSystem->VfsArchive.openFile failed : 'missing.tga'");
    EXPECT_EQ(thrownBy(a, ""), "VirtualFileSystem->VfsArchive.openFile failed : ''");

    std::remove("a.tar");
    EXPECT_EQ(thrownBy(a, "x"), "VirtualFileSystem->VfsArchive.openFile (no arch) failed : 'a.tar'");
}

TEST(VfsArchive, HostileHeaders) {
    TempDir dir;
    // A full 100-byte name field, followed by non-zero bytes: the name stops at 100.
    TarWriter full;
    const std::string longName(100, 'n');
    full.add(longName, "data");
    std::string bytes = full.bytes();
    bytes[100] = 'X';  // the mode field right after the name
    TempDir::writeFile("full.tar", bytes);
    VfsArchive a;
    a.mount("full.tar");
    EXPECT_TRUE(a.hasMember(longName));

    // A member claiming more bytes than the file holds is refused at mount.
    TarWriter big;
    big.add("ok.txt", "fine");
    big.addRaw("big.bin", "short", 1000000);
    big.write("big.tar", false);
    const std::string e = mountError("big.tar");
    EXPECT_NE(e.find("VirtualFileSystem->VfsArchive.mount failed : 'big.tar'"), std::string::npos) << e;
    EXPECT_NE(e.find("big.bin"), std::string::npos) << e;

    // A nameless header makes no entry, and its data is skipped like any member's.
    TarWriter nameless;
    nameless.add("", std::string(700, 'a'));
    nameless.add("after.txt", "found");
    nameless.write("nameless.tar");
    VfsArchive n;
    n.mount("nameless.tar");
    EXPECT_EQ(n.memberCount(), 1u);
    EXPECT_EQ(n.getFile("after.txt").getSize(), 5u);

    // A later member of the same name replaces the earlier one.
    TarWriter dup;
    dup.add("d.txt", "old");
    dup.add("D.TXT", "new!");
    dup.write("dup.tar");
    VfsArchive d;
    d.mount("dup.tar");
    EXPECT_EQ(d.getFile("d.txt").getSize(), 4u);
}

/*
 * Compares the troubleshooting page with the game's errors in both directions. The test cuts the
 * quoted messages out of the HTML, then provokes errors one after another in a temporary folder
 * and collects their texts. Each quote must occur in a raised error or as a literal in the chosen
 * sources, and each raised error must begin with a quote. The provoking steps build on the files
 * written before them, so their order matters.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/VfsArchive.h"
#include "engine/VfsFile.h"
#include "media/MeshManager.h"
#include "media/SoundManager.h"
#include "media/TextureManager.h"
#include "platform/VideoDriver.h"
#include "world/MoveGroundCommand.h"
#include "world/MusicCommand.h"
#include "world/Trajectory.h"
#include "support/TarWriter.h"
#include "support/TempDir.h"

// Every error message the troubleshooting page quotes must be what the code really says:
// the page's messages are compared with errors raised here, and those that need a broken driver
// or a whole level to appear, with the literals in their sources.

namespace {

// A file that cannot be opened reads as an empty string, which is why the callers assert that the
// text is not empty.
std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

std::string unescape(std::string s) {
    // The ampersand entity comes last, so that an ampersand it yields cannot complete one of the
    // other entities and be decoded a second time.
    const std::pair<const char*, const char*> entities[] = {{"&gt;", ">"}, {"&lt;", "<"}, {"&#39;", "'"},
                                                            {"&quot;", "\""}, {"&amp;", "&"}};
    for (const auto& e : entities)
        for (size_t at; (at = s.find(e.first)) != std::string::npos;) s.replace(at, std::strlen(e.first), e.second);
    return s;
}

// Collects the text between each opening message tag and the next closing one, in page order. The
// search goes on behind the opening tag, so no message is taken twice; a tag that is never closed
// takes the rest of the page.
std::vector<std::string> quotedMessages(const std::string& html) {
    std::vector<std::string> out;
    const std::string open = "<code class=\"msg\">";
    for (size_t at = html.find(open); at != std::string::npos; at = html.find(open, at)) {
        at += open.size();
        const size_t end = html.find("</code>", at);
        out.push_back(unescape(html.substr(at, end - at)));
    }
    return out;
}

// Catches only std::string, the type in which these errors are thrown. A call that throws nothing
// gives a marker text, which joins the raised messages and is reported by the last loop unless the
// page quotes it.
template <class F> std::string errorOf(F f) {
    try {
        f();
    } catch (const std::string& e) {
        return e;
    }
    return "(no error)";
}

// The source literal of a message: newlines written as \n.
std::string asLiteral(const std::string& text) {
    std::string out;
    for (char c : text) out += c == '\n' ? std::string("\\n") : std::string(1, c);
    return out;
}

}  // namespace

TEST(ManualPage, QuotesTheErrorsAsTheGameWritesThem) {
    const std::string html = readAll("manual/technical.html");
    ASSERT_FALSE(html.empty()) << "the build puts the page into the run folder";
    EXPECT_EQ(html.find("<script"), std::string::npos);
    EXPECT_EQ(html.find("http"), std::string::npos);  // nothing remote

    std::vector<std::string> raised;
    {
        TempDir dir;
        // Nothing has written an archive yet, so this is the error for a missing one.
        raised.push_back(errorOf([] { VfsArchive().mount("data/krail.dat"); }));
        TarWriter cut;
        cut.addRaw("textures/big.tga", "x", 4096);
        ASSERT_TRUE(TempDir::writeFile("data/krail.dat", cut.bytes(false)));
        raised.push_back(errorOf([] { VfsArchive().mount("data/krail.dat"); }));

        TarWriter tar;
        // Most of these entries each upset one loader: plain text as an image, five bytes as a
        // mesh and a texture description that names no source. zlast.bin stands at the end because
        // a later step shortens the archive from there.
        tar.add("bad.tga", "not an image");
        tar.add("bad.lml", "short");
        tar.add("nosource.tex", "mipmap = off\n");
        tar.add("zlast.bin", std::string(600, 'z'));
        ASSERT_TRUE(TempDir::writeFile("data/krail.dat", tar.bytes()));
        VfsArchive archive;
        archive.mount("data/krail.dat");
        TextureManager textures;
        textures.fileSystem = &archive;
        raised.push_back(errorOf([&] { textures.getTexture("missing.tga"); }));
        raised.push_back(errorOf([&] { textures.getTexture("bad.tga"); }));
        const std::string noSource = errorOf([&] { textures.getTexture("nosource.tex"); });
        // If there were no newline, npos + 1 would wrap to 0 and the whole message would be kept.
        raised.push_back(noSource.substr(noSource.find('\n') + 1));  // the line after "propage"
        MeshManager meshes;
        meshes.fileSystem = &archive;
        raised.push_back(errorOf([&] { meshes.getMesh("bad.lml"); }));
        // The archive cut short after it was mounted.
        ASSERT_TRUE(TempDir::writeFile("data/krail.dat", tar.bytes().substr(0, tar.bytes().size() - 2000)));
        raised.push_back(errorOf([&] { archive.getFile("zlast.bin"); }));
        std::remove("data/krail.dat");
        // This counts on getFile going back to the disk for an archive that is already mounted; a
        // copy held in memory would raise nothing.
        raised.push_back(errorOf([&] { archive.getFile("bad.tga"); }));

        const uint8_t twoPoints[8] = {2, 0, 0, 0, 1, 0, 0, 0};
        // The delete frees the result should the read succeed, so a failing test does not leak as
        // well.
        raised.push_back(errorOf([&] { delete Trajectory::read("short.trj", twoPoints, sizeof twoPoints); }));
        raised.push_back(errorOf([] { MoveGroundCommand(5.0f, 0); }));
        raised.push_back(errorOf([] { MusicCommand("../outside.bin", 0, 0).preload(); }));

        SoundManager sound;
        raised.push_back(errorOf([&] { sound.loadMusic("data/bin/missing.bin"); }));
        TempDir::writeFile("data/bin/noise.bin", std::string(5000, 'n'));
        raised.push_back(errorOf([&] { sound.loadMusic("data/bin/noise.bin"); }));
        raised.push_back(VideoDriver::noWindowError("offscreen"));
    }
    std::string sources;
    for (const char* file : {"/media/Renderer.cpp", "/world/EnemyDefinition.cpp", "/world/Ground.cpp"}) {
        const std::string text = readAll(std::string(KRAIL_SOURCE_DIR) + file);
        ASSERT_FALSE(text.empty()) << file;
        sources += text;
    }

    const std::vector<std::string> quoted = quotedMessages(html);
    // Guards the next loop, which would pass without checking anything if no quotes were found.
    ASSERT_GE(quoted.size(), 12u);
    for (const std::string& q : quoted) {
        // The added quotation marks make the page's text match a complete literal, not a piece of
        // a longer one.
        bool found = sources.find("\"" + asLiteral(q)) != std::string::npos;
        for (const std::string& r : raised) found = found || r.find(q) != std::string::npos;
        EXPECT_TRUE(found) << "the page quotes a message the game does not write: " << q;
    }
    // And every error raised above is explained on the page.
    for (const std::string& r : raised) {
        bool explained = false;
        // Stricter than the check above: the quote must stand at the very start of the error,
        // though the error may go on after it.
        for (const std::string& q : quoted) explained = explained || r.find(q) == 0;
        EXPECT_TRUE(explained) << "no explanation for: " << r;
    }
}

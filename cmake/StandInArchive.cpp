// Writes a small asset archive so the program can start before the real content set is
// generated: the standard textures as tiny images, and their descriptors.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

// A name ending in .tex yields two archive members, a descriptor and the .tga it points to; other
// names yield just the image. List each descriptor once, since only images are checked for
// duplicates.
const char* const kNames[] = {
    "fontinter.tex", "fontinter.tga", "krailoskir_s.tga", "tir2.tga", "bomb.tga", "krailoskir.tga", "black.tga",
    "button.tga", "cursor.tex", "panel_left.tex", "panel_down.tex", "panel_corner.tex", "bombray.tga",
    "bonuscash1000.tga", "bonuscashext.tga", "bonuscashmed.tga", "bonusprimary.tga", "bonusprimaryext.tga",
    "bonusprimarymed.tga", "bonussecondary.tga", "bonussecondaryext.tga", "bonussecondarymed.tga", "bonusbomb.tga",
    "bonusbombext.tga", "bonusbombmed.tga", "fumee_boom2.tga", "flamme2.tga", "exp06.tex", "machingun.tex",
    "gunboom.tga", "mk2.tex", "mk2boom.tga", "photon.tex", "photonboom.tga", "pulse.tex", "pulseboom.tga",
    "waves.tex", "impact_waves.tga", "mstandard.tga", "side2.tex", "side3.tex", "side4.tex", "sideboom.tga",
    "front_side.tga", "front_sideboom.tga", "turret.tga", "impact_turret.tga", "plasma.tga", "plasmaboom.tga",
    "impact_hornets.tga", "impact_hornets_r.tga", "impact_hornets_b.tga", "starboom.tga", "starshockwave.tga",
};

// Builds an uncompressed 32-bit image in one opaque grey. Sizes are stored low byte first, so a
// width of 256 becomes 0, 1. An 8 by 8 image takes 18 + 256 = 274 bytes.
std::string tga(int width, int height, unsigned char grey) {
    std::string out(18, '\0');
    out[2] = 2;
    out[12] = char(width & 0xff), out[13] = char(width >> 8);
    out[14] = char(height & 0xff), out[15] = char(height >> 8);
    out[16] = 32;
    for (int i = 0; i < width * height; ++i) {
        out += char(grey), out += char(grey), out += char(grey), out += char(0xff);
    }
    return out;
}

void member(std::string& tar, const std::string& name, const std::string& data) {
    std::string header(512, '\0');
    // The name must stay under 100 bytes, because the mode field starts at byte 100.
    std::memcpy(&header[0], name.data(), name.size());
    std::memcpy(&header[100], "0000644", 7);
    char size[12];
    // Tar sizes are octal text: 274 bytes become 00000000422.
    std::snprintf(size, sizeof size, "%011o", unsigned(data.size()));
    std::memcpy(&header[124], size, 11);
    // A fixed zero time keeps the output identical from run to run.
    std::memcpy(&header[136], "00000000000", 11);
    header[156] = '0';
    std::memcpy(&header[257], "ustar", 6);
    std::memcpy(&header[263], "00", 2);
    // The checksum counts its own field as eight spaces, so blank it first and sum after all other
    // fields are set.
    std::memset(&header[148], ' ', 8);
    unsigned sum = 0;
    for (unsigned char c : header) sum += c;
    char check[8];
    std::snprintf(check, sizeof check, "%06o", sum);
    std::memcpy(&header[148], check, 7);
    tar += header + data;
    // Data is padded to whole 512-byte blocks: 274 bytes get 238 zeros, an exact multiple none.
    if (data.size() % 512) tar += std::string(512 - data.size() % 512, '\0');
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <archive>\n", argv[0]);
        return 2;
    }
    std::vector<std::string> done;
    std::string tar;
    for (const char* n : kNames) {
        const std::string name = n;
        const bool descriptor = name.size() > 4 && name.compare(name.size() - 4, 4, ".tex") == 0;
        const std::string image = descriptor ? name.substr(0, name.size() - 4) + ".tga" : name;
        if (descriptor) member(tar, name, "source = " + image + "\n");
        bool have = false;
        // fontinter.tex already adds fontinter.tga, so the later entry of that name is skipped
        // here.
        for (const std::string& d : done) have = have || d == image;
        if (have) continue;
        done.push_back(image);
        member(tar, image, image == "fontinter.tga" ? tga(256, 128, 200) : tga(8, 8, 128));
    }
    // Two empty blocks mark the end of a tar archive.
    tar += std::string(1024, '\0');
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(tar.data(), std::streamsize(tar.size()));
    // A failed open also leaves the stream in error, so this one test covers opening and writing.
    return out ? 0 : 1;
}

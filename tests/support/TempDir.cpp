/*
 * Moves the whole process into a new folder and back. The file helpers are static and resolve
 * relative names against the current folder, which is the new one while an object lives.
 */
#include "support/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

TempDir::TempDir() {
    char cwd[4096];
    if (getcwd(cwd, sizeof cwd)) previous = cwd;
    std::string pattern = (std::filesystem::temp_directory_path() / "krailtest.XXXXXX").string();
    // mkdtemp fills in the name in place; dir stays empty when the folder cannot be made or
    // entered.
    if (mkdtemp(&pattern[0])) dir = pattern;
    if (!dir.empty() && chdir(dir.c_str()) != 0) dir.clear();
}

TempDir::~TempDir() {
    if (!previous.empty() && chdir(previous.c_str()) != 0) {
    }
    std::error_code ec;
    if (!dir.empty()) std::filesystem::remove_all(dir, ec);
}

bool TempDir::writeFile(const std::string& name, const std::string& bytes) {
    std::filesystem::path p(name);
    std::error_code ec;
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path(), ec);
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), std::streamsize(bytes.size()));
    return bool(out);
}

// A missing file reads as an empty string, just like an empty one.
std::string TempDir::readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool TempDir::exists(const std::string& name) { return std::filesystem::exists(name); }

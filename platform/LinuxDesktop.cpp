#include "platform/LinuxDesktop.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

extern char** environ;

namespace {

bool spawnChild(const std::vector<std::string>& argv, pid_t& pid) {
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    return posix_spawnp(&pid, args[0], nullptr, nullptr, args.data(), environ) == 0;
}

}  // namespace

Desktop& Desktop::system() {
    static LinuxDesktop desktop;
    return desktop;
}

std::string LinuxDesktop::toLocalPath(const std::string& path) {
    std::string out = path;
    for (char& c : out)
        if (c == '\\') c = '/';
    return out;
}

int LinuxDesktop::runAndWait(const std::vector<std::string>& argv) {
    pid_t pid;
    if (!spawnChild(argv, pid)) return -1;
    int status = 0;
    if (waitpid(pid, &status, 0) != pid) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool LinuxDesktop::spawn(const std::vector<std::string>& argv) {
    pid_t pid;
    return spawnChild(argv, pid);
}

bool LinuxDesktop::askYesNo(const std::string& title, const std::string& text) {
    std::fprintf(stderr, "%s\n%s\n", title.c_str(), text.c_str());
    std::fflush(stderr);
    // Without a display no dialog can open: the answer is No, without waiting on a program.
    const char* display = std::getenv("DISPLAY");
    if (!display || !*display) return false;
    // zenity: 0 Yes, 1 No, anything else could not ask.
    const int z = runAndWait({"zenity", "--question", "--title", title, "--text", text, "--no-markup"});
    if (z == 0 || z == 1) return z == 0;
    // xmessage: the button's value is the exit status; Return picks the default, No.
    const int x = runAndWait({"xmessage", "-title", title, "-buttons", "Yes:10,No:11", "-default", "No", "-center",
                              text});
    return x == 10;
}

void LinuxDesktop::openDocument(const std::string& path) { spawn({"xdg-open", toLocalPath(path)}); }

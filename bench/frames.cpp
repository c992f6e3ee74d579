// Frames as a player gets them: the real application in a fresh folder with the real archive,
// stage 1 entered as the menu's START GAME / NORMAL does, a scripted pilot firing, the real frame
// loop and clock. One child process a setting: first the fresh-install settings (no settings
// file), then texture quality 0-3 with shadows 0 and 2 at 1024 x 768. Prints fps, CPU per frame
// (the whole process, driver threads included), frame times and the longest gap between two
// frames after the level has loaded.
//   cd build/run && SDL_AUDIODRIVER=dummy xvfb-run -a -s "-screen 0 1024x768x24" ../bench_frames [seconds]
// "bench_frames shots FOLDER TEXTURES SHADOWS" plays the first steps at 1024 x 768 with those
// qualities on a fixed clock instead, one step a frame, and saves the F8 screenshot of a few
// chosen steps into FOLDER: the same pictures on every run, to compare a renderer change by. It
// also prints their CPU per frame, a steadier figure than the timed runs' on a busy machine.
#include <SDL.h>
#include <dirent.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BenchPilot.h"
#include "engine/Application.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "frontend/DifficultyButton.h"
#include "media/Screenshot.h"
#include "platform/Clock.h"
#include "platform/DisplaySettings.h"
#include "platform/WindowActivity.h"

namespace {

// One step of the game a frame.
class StepClock : public Clock {
public:
    int64_t counter() const override { return now; }
    double frequency() const override { return 1e9; }
    int64_t now = 1000;
};

struct Result {
    int ok = 0;
    int width = 0, height = 0, textures = 0, shadows = 0, threads = 0;
    float anisotropy = 0.0f;
    int frames = 0;
    double seconds = 0, cpuMs = 0, p50 = 0, p99 = 0, maxMs = 0, longestGap = 0;
};

double processCpuSeconds()
{
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

int threadCount()
{
    int count = 0;
    if (DIR* dir = opendir("/proc/self/task")) {
        while (dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                ++count;
        closedir(dir);
    }
    return count;
}

// A fresh folder that sees the run folder's data; the process works in it from here on.
bool enterFreshFolder(const char* config)
{
    char runFolder[PATH_MAX];
    if (!getcwd(runFolder, sizeof runFolder))
        return false;
    char folder[] = "/tmp/bench_frames.XXXXXX";
    if (!mkdtemp(folder) || chdir(folder) != 0)
        return false;
    if (symlink((std::string(runFolder) + "/data").c_str(), "data") != 0)
        return false;
    if (config) {
        FILE* file = std::fopen("KrailOskir.cfg", "w");
        if (!file)
            return false;
        std::fputs(config, file);
        std::fclose(file);
    }
    return true;
}

// Up to the first frame of stage 1, as the difficulty button and the state switch take it.
Application* startStage(BenchPilot& pilot)
{
    Random::reset();
    Application* app = new Application();
    if (app->startUp() != 0)
        return nullptr;
    app->profile.stateId = Profile::Menu;
    app->currentState = &app->menuState;
    DifficultyButton normal;
    normal.profile = &app->profile;
    normal.mode = DifficultyButton::Normal;
    normal.activate();
    app->onStateFinished();
    if (app->currentState != &app->gameState)
        return nullptr;
    // Enough lives that the pilot's losses never end the run.
    app->playerShip.lives = 40;
    app->playerShip.controller = &pilot;
    return app;
}

// The window counts as always in play: on a bare X server the focus follows the pointer, and the
// main loop would pause the bench, waiting for events forever.
class AlwaysPlayable : public WindowActivity {
public:
    bool playable() override { return true; }
};

Result play(double seconds)
{
    Result result;
    BenchPilot pilot(false);
    Application* app = startStage(pilot);
    if (!app)
        return result;
    GameState& game = app->gameState;
    result.width = windowWidth;
    result.height = windowHeight;
    result.textures = textureQuality;
    result.shadows = shadowQuality;
    result.anisotropy = !anisotropyAvailable ? 0.0f
                        : textureQuality == 2 ? mediumAnisotropy
                        : textureQuality == 3 ? maxAnisotropy
                                              : 0.0f;

    using Clock = std::chrono::steady_clock;
    std::vector<double> frameMs;
    frameMs.reserve(100000);
    const Clock::time_point start = Clock::now();
    const double cpuStart = processCpuSeconds();
    Clock::time_point last = start;
    int steps = game.stepCounter;
    AlwaysPlayable activity;
    WindowActivity::setForTests(&activity);
    while (app->currentState == &game && app->runIteration()) {
        for (; steps < game.stepCounter; ++steps)
            pilot.tick();
        const Clock::time_point now = Clock::now();
        frameMs.push_back(std::chrono::duration<double, std::milli>(now - last).count());
        last = now;
        if (std::chrono::duration<double>(now - start).count() >= seconds)
            break;
    }
    const double cpu = processCpuSeconds() - cpuStart;
    WindowActivity::setForTests(nullptr);
    result.seconds = std::chrono::duration<double>(last - start).count();
    result.threads = threadCount();
    result.frames = static_cast<int>(frameMs.size());
    if (result.frames < 2)
        return result;
    result.cpuMs = 1000.0 * cpu / result.frames;
    // The first interval runs from the loaded level to the first frame.
    result.longestGap = *std::max_element(frameMs.begin(), frameMs.end());
    std::vector<double> sorted(frameMs.begin() + 1, frameMs.end());
    std::sort(sorted.begin(), sorted.end());
    result.p50 = sorted[sorted.size() / 2];
    result.p99 = sorted[std::min(sorted.size() - 1, sorted.size() * 99 / 100)];
    result.maxMs = sorted.back();
    result.ok = 1;
    return result;
}

// The first steps on a fixed clock, one step a frame; the F8 screenshot of the chosen steps.
int shoot(const std::string& folder)
{
    static const int kShotSteps[] = {60, 200, 400, 700};
    BenchPilot pilot(false);
    Application* app = startStage(pilot);
    if (!app)
        return 1;
    GameState& game = app->gameState;
    StepClock clock;
    game.setClock(&clock);
    game.resume();
    const double cpuStart = processCpuSeconds();
    const int firstStep = game.stepCounter;
    int saved = 0;
    for (int step : kShotSteps) {
        while (game.stepCounter < step && app->currentState == &game) {
            clock.now += static_cast<int64_t>(State::kTimeStep * 1e9) + 1;
            pilot.tick();
            game.runFrame();
            if (game.stepCounter < step)
                SDL_GL_SwapBuffers();
        }
        if (app->currentState != &game)
            break;
        // The step's frame is still in the back buffer, which F8 reads.
        const std::string name = screenshotName(screenshotCounter);
        saveScreenshot();
        SDL_GL_SwapBuffers();
        const std::string target = folder + "/step" + std::to_string(step) + ".tga";
        if (std::rename(name.c_str(), target.c_str()) != 0)
            return 1;
        std::printf("frames: %s (%dx%d, textures %d, shadows %d)\n", target.c_str(), int(windowWidth),
                    int(windowHeight), int(textureQuality), int(shadowQuality));
        ++saved;
    }
    if (game.stepCounter > firstStep)
        std::printf("frames: %d frames, %.1f ms CPU per frame\n", game.stepCounter - firstStep,
                    1000.0 * (processCpuSeconds() - cpuStart) / (game.stepCounter - firstStep));
    std::fflush(stdout);
    return saved == int(sizeof kShotSteps / sizeof kShotSteps[0]) ? 0 : 1;
}

// One setting in a child, so each starts with a fresh process, window and driver; the child ends
// without the application's clean-up (nothing of the fresh folder is kept).
Result runChild(const char* config, double seconds)
{
    Result result;
    int channel[2];
    if (pipe(channel) != 0)
        return result;
    std::fflush(stdout);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        // A run that hangs ends here, reported as not run.
        alarm(static_cast<unsigned>(seconds) + 180);
        Result measured;
        if (enterFreshFolder(config))
            measured = play(seconds);
        if (write(channel[1], &measured, sizeof measured) != static_cast<ssize_t>(sizeof measured))
            std::_Exit(1);
        std::_Exit(0);
    }
    close(channel[1]);
    if (child > 0) {
        if (read(channel[0], &result, sizeof result) != static_cast<ssize_t>(sizeof result))
            result = Result();
        waitpid(child, nullptr, 0);
    }
    close(channel[0]);
    return result;
}

// 1024 x 768 x 32 with the given qualities.
std::string settingsText(int textures, int shadows)
{
    return "res = 2\nres_bpp = 32\ntex_quality = " + std::to_string(textures) +
           "\nshadow_quality = " + std::to_string(shadows) + "\n";
}

void printRow(const char* name, const Result& r)
{
    if (!r.ok) {
        std::printf("%-22s  did not run\n", name);
        return;
    }
    char aniso[16] = "-";
    if (r.anisotropy > 0.0f)
        std::snprintf(aniso, sizeof aniso, "%g", double(r.anisotropy));
    std::printf("%-22s %4dx%-4d %3d %3d %5s %6.1f %7.1f %7.1f %7.1f %8.1f %8.1f%s\n", name, r.width, r.height,
                r.textures, r.shadows, aniso, r.frames / r.seconds, r.cpuMs, r.p50, r.p99, r.maxMs, r.longestGap,
                r.longestGap > 1000.0 ? "  FREEZE" : "");
    std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 5 && std::strcmp(argv[1], "shots") == 0) {
        const std::string folder = argv[2];
        const std::string config = settingsText(std::atoi(argv[3]), std::atoi(argv[4]));
        if (folder.empty() || folder[0] != '/' || !enterFreshFolder(config.c_str())) {
            std::fprintf(stderr, "frames: shots needs an absolute folder, and data/ in the run folder\n");
            return 1;
        }
        std::_Exit(shoot(folder));
    }
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    if (!(seconds > 0.0) || access("data/krail.dat", R_OK) != 0) {
        std::fprintf(stderr, "usage: from the run folder (data/krail.dat): bench_frames [seconds]\n");
        return 1;
    }
    const char* threads = std::getenv("LP_NUM_THREADS");
    std::printf("frames: stage 1, NORMAL, %.0f s a setting, LP_NUM_THREADS %s, %ld CPUs online\n", seconds,
                threads ? threads : "unset", sysconf(_SC_NPROCESSORS_ONLN));
    std::printf("%-22s %9s %3s %3s %5s %6s %7s %7s %7s %8s %8s\n", "setting", "window", "tex", "shd", "aniso",
                "fps", "CPU ms", "p50 ms", "p99 ms", "max ms", "gap ms");
    printRow("fresh install", runChild(nullptr, seconds));
    int threadsSeen = 0;
    for (int textures = 0; textures <= 3; ++textures)
        for (int shadows : {0, 2}) {
            const std::string config = settingsText(textures, shadows);
            const std::string name = "textures " + std::to_string(textures) + " shadows " + std::to_string(shadows);
            const Result r = runChild(config.c_str(), seconds);
            printRow(name.c_str(), r);
            threadsSeen = std::max(threadsSeen, r.threads);
        }
    std::printf("frames: %d threads in the game process (llvmpipe's raster threads among them)\n", threadsSeen);
    return 0;
}

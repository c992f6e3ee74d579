// Microseconds per game step, drawing excluded, with 500 data-driven enemies flying their paths and
// firing aimed and fanned volleys for the whole run.
#include <chrono>
#include <cstdio>
#include <string>

#include "BenchGame.h"
#include "engine/Globals.h"
#include "engine/Random.h"
#include "media/MeshManager.h"
#include "media/TextureManager.h"
#include "tests/support/FileBytes.h"
#include "tests/support/MemoryFileSystem.h"
#include "world/GameState.h"

namespace {

// A slow zig-zag that stays on screen: the enemies never reach its end during the run.
std::string path()
{
    // Two counts and three zero floats, then 12 records of 12 floats. The first three numbers of a
    // record swing between corners: (-8, -4, 0), (8, 4, 0), (-8, 4, 0), (8, -4, 0) and so on. The
    // other nine are three unit vectors at right angles, the same in each record.
    std::string out;
    const int n = 12;
    FileBytes::u32(out, n);
    FileBytes::u32(out, 1);
    for (int i = 0; i < 3; ++i) FileBytes::f32(out, 0.0f);
    for (int k = 0; k < n; ++k) {
        for (float f : {k % 2 ? 8.0f : -8.0f, k % 3 ? 4.0f : -4.0f, 0.0f}) FileBytes::f32(out, f);
        for (float f : {0.0f, 0.0f, 1.0f, 0.0f, 1.0f, 0.0f, -1.0f, 0.0f, 0.0f}) FileBytes::f32(out, f);
    }
    return out;
}

// Maps the random number linearly onto the range: 0.5 gives 0 for spread(-12, 12).
float spread(float low, float high) { return low + Random::unit() * (high - low); }

} // namespace

int main()
{
    BenchGame bench;
    GameState& game = bench.game;
    // BenchGame sets gKeyboard but not this global. It is set before the enemies spawn and cleared
    // at the end, while the ship still exists.
    gPlayerShip = &bench.ship;

    // Meshes from memory; the textures are never drawn here, so they stay empty entries.
    MemoryFileSystem files;
    files.files["bench/enemy.lml"] = FileBytes::lml(1.5f);
    files.files["bench/zigzag.trj"] = path();
    files.files["bench/aimed.shoot"] = "delay=30\nnb_shoot=2\nshoot_delay=10\nshoot_speed=0.6\nangle=0\nshoot_fire=1\n"
                                       "vector_y=0\nvector_z=1\ntarget_player=1\nsize_x=0.6\nsize_y=0.6\n";
    files.files["bench/fan.shoot"] = "delay=45\nnb_shoot=1\nshoot_delay=10\nshoot_speed=0.5\nangle=0.25\nshoot_fire=3\n"
                                     "vector_y=0\nvector_z=1\naccelerate_y=0\naccelerate_z=0.01\nsize_x=1.2\nsize_y=0.5\n"
                                     "change_size_x=0.01\nchange_size_y=0\n";
    // Ties the entries together by name: the path, the mesh, both volleys and the shot texture
    // must be spelled exactly like the keys stored in files and textures.
    files.files["bench/enemy.enn"] = "trajectoire=bench/zigzag.trj\nmodel=bench/enemy.lml\nspeed=100000\nlife=1000000\n"
                                     "shoot1=bench/aimed.shoot\ntexture_shoot1=bench/shot.tga\nshoot1type=accelerate\n"
                                     "shoot2=bench/fan.shoot\ntexture_shoot2=bench/shot.tga\nshoot2type=orientable\n"
                                     "gun_coord_z2=1.5\n";
    // Kept so that the global can be put back before files, a local, goes out of scope.
    VirtualFileSystem* savedFiles = gFileSystem;
    gFileSystem = &files;
    MeshManager meshes;
    meshes.fileSystem = &files;
    TextureManager textures;
    textures.fileSystem = &files;
    textures.textures["skin.tga"] = nullptr;
    textures.textures["bench/shot.tga"] = nullptr;
    gMeshManager = &meshes;
    gTextureManager = &textures;

    for (int i = 0; i < 500; ++i) {
        // x is drawn in a statement of its own because C++ does not fix the order in which
        // arguments are evaluated. With both draws inside the call, x and y could swap their
        // random numbers from one compiler to another.
        const float x = spread(-12.0f, 12.0f);
        game.spawnEnemy(Vector3(x, spread(-10.0f, 10.0f), 0.0f), "bench/enemy.enn", false);
    }

    using Clock = std::chrono::steady_clock;
    double stepMicros = 0.0;
    // The clock runs around game.step() alone. Storing the previous state and updating the world
    // transforms happen before t0, so their cost stays out of the figure.
    auto runSteps = [&](int count) {
        for (int i = 0; i < count; ++i) {
            for (Node* root : game.roots)
                root->storePrevious();
            for (Node* root : game.roots)
                root->updateWorld();
            const auto t0 = Clock::now();
            game.step();
            stepMicros += std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
        }
    };
    runSteps(200); // until the shots come and go in a steady stream
    // Drops the time of the 200 warm-up steps, so the mean below covers just the 400 that follow.
    stepMicros = 0.0;
    const int steps = 400;
    runSteps(steps);
    // Both counts are taken after the last step. The enemy count shows whether the load of 500
    // held to the end; the shot count is a snapshot, not an average.
    std::printf("%zu data-driven enemies firing, %zu enemy shots in play\n", game.enemies.size(), game.enemyShots.size());
    std::printf("GameState::step: %.1f us per step\n", stepMicros / steps);

    // The game leaves the stage while the managers, the files and the ship are still reachable
    // through the globals that the next lines reset.
    game.leave();
    gMeshManager = nullptr;
    gTextureManager = nullptr;
    gFileSystem = savedFiles;
    gPlayerShip = nullptr;
    return 0;
}

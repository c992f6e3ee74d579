// Render benchmark: 200 textured lit meshes, 500 billboards and 50 text labels at 1024 x 768.
// Run under a display, e.g.  xvfb-run -a -s "-screen 0 1024x768x24" build/bench_render [seconds]
#include <SDL.h>
#include <time.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "engine/Globals.h"
#include "engine/VirtualFileSystem.h"
#include "media/Billboard.h"
#include "media/Camera.h"
#include "media/Font.h"
#include "media/MeshManager.h"
#include "media/ModelNode.h"
#include "media/RenderBucket.h"
#include "media/Renderer.h"
#include "media/StaticLight.h"
#include "media/TextLabel.h"
#include "media/TextureManager.h"
#include "platform/DisplaySettings.h"

namespace {
using Bytes = std::vector<unsigned char>;

// Serves the generated texture, font and mesh bytes by name, so the benchmark needs no data files
// on disk.
class MemoryFiles : public VirtualFileSystem {
public:
    std::map<std::string, Bytes> files;
    FileData openFile(const std::string& name) override {
        auto found = files.find(name);
        // Throws a std::string, the type main catches, so a misspelt name ends the run with a
        // message.
        if (found == files.end()) throw std::string("openFile failed : ") + name;
        FileData data;
        data.data = found->second;
        data.size = static_cast<uint32_t>(found->second.size());
        return data;
    }
    bool mount(const std::string&) override { return true; }
};

void put(Bytes& out, const void* p, size_t n) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    out.insert(out.end(), b, b + n);
}
// The type of v decides how many bytes are written, so the casts at the calls are part of the file
// format: uint16_t(5) adds two bytes and uint32_t(5) four, in the byte order of the machine.
template <class T> void put(Bytes& out, T v) { put(out, &v, sizeof v); }

// An uncompressed 24-bit TGA: an 18-byte header with type 2 and the width and height low byte
// first, then pixels as blue, green, red. Squares are 8 pixels wide and alternate between (220,
// 110, 35) and (60, 30, 195) in that order, so size 16 gives two squares each way.
Bytes checkerTga(int size) {
    Bytes out(18, 0);
    out[2] = 2;
    out[12] = static_cast<unsigned char>(size);
    out[13] = static_cast<unsigned char>(size >> 8);
    out[14] = out[12];
    out[15] = out[13];
    out[16] = 24;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            unsigned char v = ((x / 8 + y / 8) % 2) ? 220 : 60;
            out.push_back(v);
            out.push_back(static_cast<unsigned char>(v / 2));
            out.push_back(static_cast<unsigned char>(255 - v));
        }
    return out;
}

// A UV sphere of rings x segments as one strip per ring.
Bytes sphereLml(int rings, int segments) {
    Bytes out(4, 0);
    const float colours[17] = {0.3f, 0.3f, 0.3f, 1, 0.8f, 0.8f, 0.8f, 1, 0.5f, 0.5f, 0.5f, 1, 0, 0, 0, 1, 16};
    put(out, colours, sizeof colours);
    // The initialiser fills the rest of the array with zeros, so the name takes a fixed 256 bytes
    // whatever its length.
    char name[256] = "skin.tga";
    put(out, name, sizeof name);
    std::vector<float> pos, uv;
    std::vector<int16_t> nrm;
    // Both loops include their end value, so 10 rings of 12 segments give 11 x 13 = 143 vertices.
    // The last vertex of a ring lies on the first but has u = 1 instead of 0; sharing one would
    // squeeze the whole texture backwards into the last segment.
    for (int r = 0; r <= rings; ++r)
        for (int s = 0; s <= segments; ++s) {
            float theta = 3.14159265f * r / rings, phi = 6.2831853f * s / segments;
            float x = std::sin(theta) * std::cos(phi), y = std::cos(theta), z = std::sin(theta) * std::sin(phi);
            pos.insert(pos.end(), {x, y, z});
            // On a unit sphere the position is also the normal. Scaling by 32767 maps -1 to 1 onto
            // 16-bit integers.
            nrm.insert(nrm.end(), {int16_t(x * 32767), int16_t(y * 32767), int16_t(z * 32767)});
            uv.insert(uv.end(), {float(s) / segments, float(r) / rings});
        }
    put(out, uint32_t(pos.size() / 3));
    put(out, pos.data(), pos.size() * 4);
    put(out, nrm.data(), nrm.size() * 2);
    put(out, uv.data(), uv.size() * 4);
    put(out, uint32_t(rings));
    for (int r = 0; r < rings; ++r) {
        // A strip joins ring r to ring r + 1 by taking a vertex from each in turn: for 12 segments
        // the first one runs 0, 13, 1, 14 and has 26 indices. The highest index is 142, the last
        // vertex.
        put(out, int32_t(2 * (segments + 1)));
        for (int s = 0; s <= segments; ++s) {
            put(out, uint16_t(r * (segments + 1) + s));
            put(out, uint16_t((r + 1) * (segments + 1) + s));
        }
    }
    put(out, uint32_t(0));
    put(out, uint32_t(0));
    put(out, uint32_t(0));
    return out;
}

// Time of the calling thread alone. Set against the process figure below, it shows how much work
// runs on other threads, such as those of a software renderer.
double threadCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}
double processCpuSeconds() {
    timespec t;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}
}  // namespace

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 3.0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "SDL video failed: %s\n", SDL_GetError());
        return 1;
    }
    try {
        // The display settings are globals and stand before renderer.init(). Vertical sync is off
        // because it would hold the frame rate to the screen's refresh and hide the real cost.
        bestResolutionIndex = 2;
        resolutionIndex = 2;
        colorDepth = 32;
        vsyncEnabled = 0;
        Renderer renderer;
        renderer.init();

        MemoryFiles files;
        files.files["skin.tga"] = checkerTga(64);
        files.files["glow.tga"] = checkerTga(16);
        files.files["font.tga"] = checkerTga(128);
        files.files["ball.lml"] = sphereLml(10, 12);
        TextureManager textures;
        textures.fileSystem = &files;
        MeshManager meshes;
        meshes.fileSystem = &files;
        // The globals are set before the scene is built, since the models below get just a mesh
        // name and no manager.
        gTextureManager = &textures;
        gMeshManager = &meshes;
        Font font;
        font.reserveLists();
        font.build("font.tga");

        Camera camera;
        camera.position = Vector3(0, 0, 60);
        renderer.camera = &camera;
        StaticLight light;
        light.rotation.rotateX(-0.6f);
        // The vectors get their full size at once because roots keeps the addresses of their
        // elements. Growing one later could move the elements and leave those pointers dangling.
        std::vector<ModelNode> models(200);
        std::vector<Billboard> billboards(500);
        std::vector<TextLabel> labels(50);
        std::vector<Node*> roots = {&camera, &light};
        for (size_t i = 0; i < models.size(); ++i) {
            models[i].setMesh("ball.lml");
            // 20 columns by 10 rows, from (-36, -14) to (36.2, 13).
            models[i].position = Vector3(-36.0f + (i % 20) * 3.8f, -14.0f + (i / 20) * 3.0f, 0.0f);
            roots.push_back(&models[i]);
        }
        Texture* glow = textures.getTexture("glow.tga");
        for (size_t i = 0; i < billboards.size(); ++i) {
            billboards[i].bucket = RenderBucket::Additive;
            billboards[i].texture0 = glow;
            // 25 columns by 20 rows, from (-40, -16) to (39.2, 14.4), 5 units nearer the camera
            // than the meshes so that they overlap them on screen.
            billboards[i].position = Vector3(-40.0f + (i % 25) * 3.3f, -16.0f + (i / 25) * 1.6f, 5.0f);
            roots.push_back(&billboards[i]);
        }
        for (size_t i = 0; i < labels.size(); ++i) {
            labels[i].setFont(&font);
            // The labels share one font but differ in text, from number 0 to 604905.
            labels[i].text = "SCORE " + formatNumber(int(i) * 12345);
            labels[i].position = Vector3(1.0f + (i % 5) * 8.0f, 1.0f + (i / 5) * 2.8f, 0.0f);
            roots.push_back(&labels[i]);
        }

        RenderList list;
        int frames = 0;
        const auto start = std::chrono::steady_clock::now();
        // Both CPU clocks start after the scene is built, so loading is not counted.
        const double cpuStart = threadCpuSeconds(), processStart = processCpuSeconds();
        double elapsed = 0.0;
        while (elapsed < seconds) {
            // The order matters: the old state is stored before the models turn, the world
            // transforms follow the turn, and the list is emptied before collecting, or it would
            // grow by a whole scene each frame. At 0.02 radians a frame a model turns once in
            // about 314 frames.
            for (Node* root : roots) root->storePrevious();
            for (ModelNode& model : models) model.rotation.rotateY(0.02f);
            for (Node* root : roots) root->updateWorld();
            list.clear();
            for (Node* root : roots) root->collect(list);
            for (Node* root : roots) root->interpolate(1.0f);
            renderer.renderFrame(list);
            SDL_GL_SwapBuffers();
            SDL_Event event;
            // Empties the event queue, which would otherwise fill up during the run.
            while (SDL_PollEvent(&event)) {
            }
            ++frames;
            // Checked once a frame, so the run ends slightly late and the rates divide by the time
            // really taken.
            elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
        const double cpu = threadCpuSeconds() - cpuStart, process = processCpuSeconds() - processStart;
        std::printf("render: %d frames in %.2f s: %.1f frames per second\n", frames, elapsed, frames / elapsed);
        std::printf("render: CPU %.2f ms per frame on the main thread, %.2f ms per frame for the process\n",
                    1000.0 * cpu / frames, 1000.0 * process / frames);
        // Locals are destroyed in reverse order, so the camera goes before the renderer; this
        // keeps the renderer from holding a dead pointer. The two managers are unhooked for the
        // same reason.
        renderer.camera = nullptr;
        gTextureManager = nullptr;
        gMeshManager = nullptr;
    } catch (const std::string& error) {
        std::fprintf(stderr, "render: %s\n", error.c_str());
        SDL_Quit();
        return 1;
    }
    // Stands after the try block so that the renderer, font and textures are destroyed while SDL
    // is still running.
    SDL_Quit();
    return 0;
}

/*
 * Reads the version and extension strings of the current OpenGL context into glSupport and uses
 * those flags to choose which entry points to fetch. A load runs in a fixed order: flags cleared,
 * version and extensions read, slots fetched, typed views refreshed, window-system side filled. A
 * context must be current throughout, because both the strings and the GLX queries depend on it.
 * Multitexture pointers sit in untyped core and ARB slot arrays, and the typed views are copies
 * that have to be refreshed whenever the core slots change.
 */
#include "platform/GlExtensions.h"

#include <cstdlib>
#include <cstring>

#include "platform/GlLoader.h"

GlSupport glSupport;

namespace gl {
void* multitextureCore[kMultitextureSlots];
void* multitextureArb[kMultitextureSlots];
// The position in this list is the slot number that refreshMultitextureViews relies on. Two
// texture selectors come first, then eight names per coordinate count, so glMultiTexCoord2f is 2 +
// 8 + 2 = slot 12. Reordering the names would give the views pointers of the wrong signature.
const char* const multitextureNames[kMultitextureSlots] = {
    "glActiveTexture",     "glClientActiveTexture",
    "glMultiTexCoord1d",   "glMultiTexCoord1dv", "glMultiTexCoord1f", "glMultiTexCoord1fv",
    "glMultiTexCoord1i",   "glMultiTexCoord1iv", "glMultiTexCoord1s", "glMultiTexCoord1sv",
    "glMultiTexCoord2d",   "glMultiTexCoord2dv", "glMultiTexCoord2f", "glMultiTexCoord2fv",
    "glMultiTexCoord2i",   "glMultiTexCoord2iv", "glMultiTexCoord2s", "glMultiTexCoord2sv",
    "glMultiTexCoord3d",   "glMultiTexCoord3dv", "glMultiTexCoord3f", "glMultiTexCoord3fv",
    "glMultiTexCoord3i",   "glMultiTexCoord3iv", "glMultiTexCoord3s", "glMultiTexCoord3sv",
    "glMultiTexCoord4d",   "glMultiTexCoord4dv", "glMultiTexCoord4f", "glMultiTexCoord4fv",
    "glMultiTexCoord4i",   "glMultiTexCoord4iv", "glMultiTexCoord4s", "glMultiTexCoord4sv",
};
ActiveTextureProc ActiveTexture = nullptr;
ActiveTextureProc ClientActiveTexture = nullptr;
MultiTexCoord2fProc MultiTexCoord2f = nullptr;
int (*SwapIntervalEXT)(int) = nullptr;
int (*GetSwapIntervalEXT)() = nullptr;

// The views are plain copies, so a changed core slot has no effect on calls through them until
// this runs again.
void refreshMultitextureViews() {
    ActiveTexture = reinterpret_cast<ActiveTextureProc>(multitextureCore[0]);
    ClientActiveTexture = reinterpret_cast<ActiveTextureProc>(multitextureCore[1]);
    MultiTexCoord2f = reinterpret_cast<MultiTexCoord2fProc>(multitextureCore[12]);
}

// Meant to follow loadGLExtensions, which fills the ARB slots only when arbMultitexture is set.
// All slots are overwritten, nulls included, and a later load for a version 1.3 context fetches
// the core names over them again.
void useArbMultitexture() {
    for (int i = 0; i < kMultitextureSlots; ++i) multitextureCore[i] = multitextureArb[i];
    refreshMultitextureViews();
}
}  // namespace gl

namespace {
// The other entry points of the versions and extensions the game knows; fetched, never called.
const char* const kVersion13Others[] = {
    "glLoadTransposeMatrixf", "glLoadTransposeMatrixd", "glMultTransposeMatrixf", "glMultTransposeMatrixd",
    "glCompressedTexImage3D", "glCompressedTexImage2D", "glCompressedTexImage1D", "glCompressedTexSubImage3D",
    "glCompressedTexSubImage2D", "glCompressedTexSubImage1D", "glGetCompressedTexImage", "glSampleCoverage",
};
const char* const kVersion12[] = {"glTexImage3D", "glTexSubImage3D", "glCopyTexSubImage3D", "glDrawRangeElements"};
const char* const kVertexBuffer[] = {
    "glBindBufferARB", "glDeleteBuffersARB", "glGenBuffersARB", "glIsBufferARB", "glBufferDataARB",
    "glBufferSubDataARB", "glGetBufferSubDataARB", "glMapBufferARB", "glUnmapBufferARB",
    "glGetBufferParameterivARB", "glGetBufferPointervARB",
};
void* version13Others[sizeof kVersion13Others / sizeof *kVersion13Others];
void* version12Procs[sizeof kVersion12 / sizeof *kVersion12];
void* vertexBufferProcs[sizeof kVertexBuffer / sizeof *kVertexBuffer];

// N is deduced from both arrays, so a name list and a slot array of different lengths do not
// compile.
template <size_t N>
void fetchAll(const char* const (&names)[N], void* (&slots)[N]) {
    for (size_t i = 0; i < N; ++i) slots[i] = getGLProcAddress(names[i]);
}

// Kept after initWglExtensions so that later hasWglExtension calls need no new GLX query.
std::string windowSystemList;
}  // namespace

void parseGlVersion(const char* version, GlSupport& support) {
    // Cleared before anything is parsed, so every early return below reports no version at all.
    support.version12 = support.version13 = support.version14 = 0;
    if (!version) return;
    char* end = nullptr;
    // With "1.3.1" strtol stops at the first dot with major 1, then at the second with minor 3,
    // which sets version12 and version13 but not version14. A string that starts with a word
    // leaves end at version and is rejected.
    long major = std::strtol(version, &end, 10);
    if (end == version || *end != '.') return;
    const char* minorStart = end + 1;
    long minor = std::strtol(minorStart, &end, 10);
    if (end == minorStart) return;
    // The minor number counts only when the majors are equal; otherwise 2.0 would fail the test
    // for 1.2.
    auto atLeast = [&](long mj, long mn) { return major > mj || (major == mj && minor >= mn); };
    support.version12 = atLeast(1, 2);
    support.version13 = atLeast(1, 3);
    support.version14 = atLeast(1, 4);
}

bool hasExtensionWord(const char* list, const char* name) {
    if (!list || !name || !*name || std::strchr(name, ' ')) return false;
    const size_t length = std::strlen(name);
    // A hit inside a longer word is passed over: looking for "GL_EXT_texture" in "GL_EXT_texture3D
    // GL_EXT_texture" rejects the first hit, followed by '3', and accepts the second. Stepping on
    // by the full length loses no match, because a whole word starting inside the previous hit
    // would need a blank within the name.
    for (const char* at = std::strstr(list, name); at; at = std::strstr(at + length, name)) {
        // The start of the list is tested first so that at[-1] is never read in front of the
        // buffer.
        bool startsWord = at == list || at[-1] == ' ';
        bool endsWord = at[length] == ' ' || at[length] == '\0';
        if (startsWord && endsWord) return true;
    }
    return false;
}

void* getGLProcAddress(const char* name) { return GlLoader::procAddress(name); }

// glGetString returns null on failure, which the word search turns into false.
bool hasGLExtension(const char* name) {
    return hasExtensionWord(reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS)), name);
}

bool hasWglExtension(const char* name) {
    if (!glSupport.wglExtensionsStringArb && !glSupport.wglExtensionsStringExt) return false;
    return hasExtensionWord(windowSystemList.c_str(), name);
}

void detectGLExtensions() {
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // Without a version string the flags stay as they were, which during a load means all zero.
    if (!version) return;
    parseGlVersion(version, glSupport);
    glSupport.arbMultitexture = hasGLExtension("GL_ARB_multitexture");
    glSupport.sgisGenerateMipmap = hasGLExtension("GL_SGIS_generate_mipmap");
    glSupport.extTextureFilterAnisotropic = hasGLExtension("GL_EXT_texture_filter_anisotropic");
    glSupport.arbTextureBorderClamp = hasGLExtension("GL_ARB_texture_border_clamp");
    glSupport.arbTextureEnvCombine = hasGLExtension("GL_ARB_texture_env_combine");
    glSupport.arbVertexBufferObject = hasGLExtension("GL_ARB_vertex_buffer_object");
}

void initWglExtensions() {
    bool present = GlLoader::windowSystemExtensions(windowSystemList);
    // These two flags must be set before the lookups below, since hasWglExtension answers false
    // while both are zero.
    glSupport.wglExtensionsStringArb = present;
    glSupport.wglExtensionsStringExt = present;
    glSupport.wglArbPbuffer = hasWglExtension("WGL_ARB_pbuffer");
    glSupport.wglArbPixelFormat = hasWglExtension("WGL_ARB_pixel_format");
    glSupport.wglArbRenderTexture = hasWglExtension("WGL_ARB_render_texture");
    glSupport.wglExtSwapControl = hasWglExtension("WGL_EXT_swap_control");
    glSupport.wglArbMultisample = hasWglExtension("WGL_ARB_multisample");
    glSupport.wglArbMakeCurrentRead = hasWglExtension("WGL_ARB_make_current_read");
    // Cleared first so that a context without swap control does not keep the functions set for an
    // earlier one.
    gl::SwapIntervalEXT = nullptr;
    gl::GetSwapIntervalEXT = nullptr;
    if (glSupport.wglExtSwapControl) {
        gl::SwapIntervalEXT = &GlLoader::setSwapInterval;
        gl::GetSwapIntervalEXT = &GlLoader::getSwapInterval;
    }
}

void loadGLExtensions() {
    // Starts from zero because detectGLExtensions can return early and would otherwise leave the
    // flags of the previous context.
    glSupport = GlSupport();
    detectGLExtensions();
    if (glSupport.version13) {
        for (int i = 0; i < gl::kMultitextureSlots; ++i)
            gl::multitextureCore[i] = getGLProcAddress(gl::multitextureNames[i]);
        fetchAll(kVersion13Others, version13Others);
    }
    if (glSupport.arbMultitexture) {
        for (int i = 0; i < gl::kMultitextureSlots; ++i) {
            // The ARB names are the core names with a suffix, as in glActiveTextureARB, so one
            // list serves both arrays and equal slot numbers mean the same function.
            std::string arbName = std::string(gl::multitextureNames[i]) + "ARB";
            gl::multitextureArb[i] = getGLProcAddress(arbName.c_str());
        }
    }
    if (glSupport.version12) fetchAll(kVersion12, version12Procs);
    if (glSupport.arbVertexBufferObject) fetchAll(kVertexBuffer, vertexBufferProcs);
    // Has to come after the core slots are fetched. The ARB pointers are not used here; they take
    // effect only through useArbMultitexture.
    gl::refreshMultitextureViews();
    initWglExtensions();
}

void initGLExtensions() { loadGLExtensions(); }

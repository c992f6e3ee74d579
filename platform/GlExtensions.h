#pragma once
#include <GL/gl.h>
#include <GL/glext.h>
#include <string>

// Which OpenGL versions and extensions the current context offers, and the entry points the game
// fetches by name. Filled by initGLExtensions() each time a context has been created.
struct GlSupport {
    int version12 = 0, version13 = 0, version14 = 0;
    int arbMultitexture = 0;
    int sgisGenerateMipmap = 0;
    int extTextureFilterAnisotropic = 0;
    int arbTextureBorderClamp = 0;
    int arbTextureEnvCombine = 0;
    int arbVertexBufferObject = 0;
    // Window-system side (answered from the GLX counterparts on this platform).
    int wglExtensionsStringArb = 0, wglExtensionsStringExt = 0;
    int wglArbPbuffer = 0, wglArbPixelFormat = 0, wglArbRenderTexture = 0, wglExtSwapControl = 0;
    int wglArbMultisample = 0, wglArbMakeCurrentRead = 0;
};
extern GlSupport glSupport;

namespace gl {
// The 34 multitexture slots: glActiveTexture, glClientActiveTexture, then glMultiTexCoord{1,2,3,4}{d,f,i,s}[v].
constexpr int kMultitextureSlots = 34;
extern void* multitextureCore[kMultitextureSlots];
extern void* multitextureArb[kMultitextureSlots];
extern const char* const multitextureNames[kMultitextureSlots];
// Typed views of the core slots; every multitexture call of the game goes through these.
using ActiveTextureProc = void (*)(GLenum unit);
using MultiTexCoord2fProc = void (*)(GLenum unit, GLfloat s, GLfloat t);
extern ActiveTextureProc ActiveTexture;
extern ActiveTextureProc ClientActiveTexture;
extern MultiTexCoord2fProc MultiTexCoord2f;
// Copies the ARB pointers into the core slots (drivers without native multitexturing).
void useArbMultitexture();
// Refreshes the typed views from the core slots.
void refreshMultitextureViews();
// Swap control, as the window-system extension offers it (null without it).
extern int (*SwapIntervalEXT)(int interval);
extern int (*GetSwapIntervalEXT)();
}  // namespace gl

// Version flags from a GL_VERSION string: major.minor read as numbers, so 2.0 or 4.5 set all three.
void parseGlVersion(const char* version, GlSupport& support);
// Whole-word search of a blank-separated extension list; an empty name or one with a blank never matches.
bool hasExtensionWord(const char* list, const char* name);

void* getGLProcAddress(const char* name);
bool hasGLExtension(const char* name);
bool hasWglExtension(const char* name);
void detectGLExtensions();
void initWglExtensions();
void loadGLExtensions();
// The entry point called with the new context current.
void initGLExtensions();

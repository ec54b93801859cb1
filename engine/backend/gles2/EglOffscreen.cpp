/*
 * Opens an OpenGL ES 2 context that needs no window and makes it current on the calling thread.
 * create finds a display, picks a configuration, makes the context and binds it, storing each
 * handle in its member as soon as it exists. That lets destroy undo a half-finished create, as it
 * releases just what the members hold. A failed create therefore leaves the object empty and ready
 * to be tried again.
 */
#include "engine/backend/gles2/EglOffscreen.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstring>

namespace engine {
namespace {

// Matches whole names only, since one extension's name can begin another's. Looking for
// EGL_KHR_image in "EGL_KHR_image_base EGL_KHR_image", the first hit is followed by an underscore
// and skipped; the second ends the list and counts.
bool hasExtension(const char* list, const char* name) {
    if (!list) return false;
    const std::size_t n = std::strlen(name);
    for (const char* p = std::strstr(list, name); p; p = std::strstr(p + n, name)) {
        if ((p == list || p[-1] == ' ') && (p[n] == ' ' || p[n] == '\0')) return true;
    }
    return false;
}

// Mesa's surfaceless platform when the client library offers it, else the default display.
EGLDisplay openDisplay() {
    // Without a display this asks for the client library's extensions; a library that cannot
    // answer returns null, which hasExtension takes as none.
    const char* clientExtensions = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    if (hasExtension(clientExtensions, "EGL_MESA_platform_surfaceless")) {
        auto getPlatformDisplay =
            reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
        if (getPlatformDisplay) {
            EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
            if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
        }
    }
    EGLDisplay d = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (d != EGL_NO_DISPLAY && eglInitialize(d, nullptr, nullptr)) return d;
    return EGL_NO_DISPLAY;
}

}  // namespace

EglOffscreen::~EglOffscreen() {
    destroy();
}

bool EglOffscreen::create(std::string& error) {
    if (_context) return true;
    EGLDisplay display = openDisplay();
    if (display == EGL_NO_DISPLAY) {
        error = "no EGL display";
        return false;
    }
    // Stored before the remaining steps, because destroy does nothing while _display is null.
    _display = display;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = "EGL offers no OpenGL ES";
        destroy();
        return false;
    }
    const EGLint configAttributes[] = {EGL_RENDERABLE_TYPE, EGL_OPENGL_ES2_BIT, EGL_SURFACE_TYPE, EGL_PBUFFER_BIT,
                                       EGL_RED_SIZE,        8,                  EGL_GREEN_SIZE,   8,
                                       EGL_BLUE_SIZE,       8,                  EGL_ALPHA_SIZE,   8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        error = "no EGL configuration for OpenGL ES 2";
        destroy();
        return false;
    }
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (context == EGL_NO_CONTEXT) {
        error = "no OpenGL ES 2 context (EGL error " + std::to_string(eglGetError()) + ")";
        destroy();
        return false;
    }
    _context = context;
    // Drawing goes into frame buffers: a surface is only needed where the
    // context cannot be current without one.
    EGLSurface surface = EGL_NO_SURFACE;
    const char* displayExtensions = eglQueryString(display, EGL_EXTENSIONS);
    if (!hasExtension(displayExtensions, "EGL_KHR_surfaceless_context")) {
        const EGLint pbufferAttributes[] = {EGL_WIDTH, 1, EGL_HEIGHT, 1, EGL_NONE};
        // One pixel is enough, as drawing goes elsewhere. A failure here yields EGL_NO_SURFACE and
        // shows up when eglMakeCurrent refuses it.
        surface = eglCreatePbufferSurface(display, config, pbufferAttributes);
        _surface = surface;
    }
    if (!eglMakeCurrent(display, surface, surface, context)) {
        error = "the OpenGL ES context cannot be made current (EGL error " + std::to_string(eglGetError()) + ")";
        destroy();
        return false;
    }
    return true;
}

void EglOffscreen::destroy() {
    if (!_display) return;
    auto display = static_cast<EGLDisplay>(_display);
    // A context that is current is only marked for deletion, so it is released from the thread
    // first and eglDestroyContext can free it at once.
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (_context) eglDestroyContext(display, static_cast<EGLContext>(_context));
    if (_surface) eglDestroySurface(display, static_cast<EGLSurface>(_surface));
    // The display stays initialised: terminating it unloads the driver,
    // whose threads and memory would then show as leaked at exit.
    _context = nullptr;
    _surface = nullptr;
    _display = nullptr;
}

}  // namespace engine

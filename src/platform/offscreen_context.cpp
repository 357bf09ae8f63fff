/*
 * Creates an OpenGL ES 3 context through EGL on Mesa's surfaceless platform and makes it current,
 * without a surface, on the thread that constructs it. Release and Take hand it to another thread,
 * in that order.
 */
#include "platform/offscreen_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include "engine/core/error.h"
#include "platform/renderer_tuning.h"

namespace lantern {
namespace {

void* OpenDisplay() {
    TuneSoftwareRenderer();
    return eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
}

}  // namespace

OffscreenContext::OffscreenContext() : display_(OpenDisplay()) {
    const EGLint attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    if (eglInitialize(display_, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API))
        context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    // `context_` stays null when initializing, binding the API or creating fails, so this one test
    // covers them all.
    if (!context_ || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
        throw Error("OpenGL ES 3 cannot draw off-screen (EGL error {:#x}); is Mesa installed?", eglGetError());
}

void OffscreenContext::Release() {
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
}

void OffscreenContext::Take() {
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_))
        throw Error("the off-screen context cannot be made current (EGL error {:#x})", eglGetError());
}

// The display is the whole process's, and stays open for the next context.
OffscreenContext::~OffscreenContext() {
    // Unbound first, because EGL puts off destroying a context while it is current.
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
}

}  // namespace lantern

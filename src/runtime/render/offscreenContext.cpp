/*
 * Provides OpenGL ES without a window by giving a context its own framebuffer to draw into. The
 * constructor opens EGL, creates the context and attaches a colour buffer of the wanted size;
 * readPixels() copies that buffer out. Methods that issue OpenGL calls make the context current
 * first, so that several contexts can take turns on a thread.
 */
#include "runtime/render/offscreenContext.h"

#define EGL_NO_X11
#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES3/gl3.h>

#include "runtime/render/graphicsError.h"

namespace wz {
namespace {

// The display is one for the whole process and is never terminated, since other contexts may still be using it.
EGLDisplay openDisplay() {
  // The surfaceless platform needs no display server. Where it is missing, eglInitialize() fails
  // and the default display is tried.
  EGLDisplay display = eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
  if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
  display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
  if (eglInitialize(display, nullptr, nullptr) == EGL_TRUE) return display;
  throw GraphicsError("cannot draw off screen: EGL does not start");
}

EGLContext createContext(EGLDisplay display) {
  // No config is needed, because nothing is drawn to an EGL surface: the renderbuffer sets the
  // colour format.
  constexpr EGLint kAttributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
  eglBindAPI(EGL_OPENGL_ES_API);
  EGLContext context = eglCreateContext(display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kAttributes);
  if (context == EGL_NO_CONTEXT) throw GraphicsError("cannot draw off screen: OpenGL ES 3.0 is not available");
  return context;
}

}  // namespace

OffscreenContext::OffscreenContext(PixelSize size)
    : size_(size), display_(openDisplay()), context_(createContext(display_)) {
  makeCurrent();
  // Both stay bound, and go with the context.
  GLuint colors = 0;
  glGenRenderbuffers(1, &colors);
  glBindRenderbuffer(GL_RENDERBUFFER, colors);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.width, size.height);
  GLuint target = 0;
  glGenFramebuffers(1, &target);
  glBindFramebuffer(GL_FRAMEBUFFER, target);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colors);
}

OffscreenContext::~OffscreenContext() {
  // EGL puts off destroying a context that is still current, so it is released first. The thread
  // is then left without a context.
  eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
  eglDestroyContext(display_, context_);
}

void OffscreenContext::makeCurrent() const {
  if (eglGetCurrentContext() != context_) eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
}

void OffscreenContext::finish() const {
  makeCurrent();
  glFinish();
}

Pixels OffscreenContext::readPixels() const {
  makeCurrent();
  Pixels pixels(size_);
  // Waits for earlier drawing by itself. At four bytes a pixel the rows need no padding under the
  // default alignment.
  glReadPixels(0, 0, size_.width, size_.height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // OpenGL hands over the bottom row first.
  pixels.flipVertically();
  return pixels;
}

}  // namespace wz

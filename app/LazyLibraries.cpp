// SDL and Xlib are opened at their first call instead of at start-up: a headless run opens neither
// until a sound or a picture needs SDL (the warm-up thread has usually opened it by then), and their
// fifty-odd libraries cost nothing before. Every function of theirs the program calls is defined here
// and forwards to the library's own; the library's headers check each signature.
#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>

#include "engine/core/SharedLibrary.h"

namespace {

// The two pointers are keys as well as names: Open tells the libraries apart by comparing
// addresses, not characters. Callers therefore pass one of these two constants, never another
// string with the same text.
constexpr const char* kSdl = "libSDL2-2.0.so.0";
constexpr const char* kXlib = "libX11.so.6";

// Each branch keeps its own function-local static, so a library is opened by the first call that
// reaches its branch and asking for one leaves the other untouched. The language runs such an
// initialiser once even when several threads arrive together; the later ones wait for it. Whatever
// pointer is not kSdl selects Xlib, so a third library needs a branch of its own before the last
// one.
const engine::SharedLibrary& Open(const char* soname) {
    // Never closed: objects torn down at exit still call in.
    if (soname == kSdl) {
        // Held through a pointer that is never deleted: a static object would have its destructor
        // run during exit, while the addresses the forwarders keep are still in use.
        static const auto* sdl = new engine::SharedLibrary(kSdl);
        return *sdl;
    }
    static const auto* xlib = new engine::SharedLibrary(kXlib);
    return *xlib;
}

// Once called, the program cannot go on without the library: a missing one ends the run, as the
// loader would have at start-up.
void* Required(const char* soname, const char* name) {
    // The address is the one thing checked, so a null from here is the single sign of failure and
    // no forwarder ever stores one.
    void* address = Open(soname).Symbol(name);
    if (!address) {
        std::fprintf(stderr, "corvenna: %s is needed for %s and did not open\n", soname, name);
        // _Exit runs no exit handlers or static destructors; those could call other forwarders and
        // end up here again. The message above is already out, as stderr is not buffered by
        // default. 127 is also the status the dynamic loader gives when a shared library is
        // missing.
        std::_Exit(127);
    }
    return address;
}

}  // namespace

// Defines a function under the library's own exported name, so callers need no change. `params`
// and `args` carry their parentheses, which keeps their commas inside one macro argument and lets
// `params` serve both the definition and the pointer type. The row for SDL_Delay becomes a
// function that looks up "SDL_Delay" on its first call, keeps the address in its static and runs
// real(ms); later calls go straight through the pointer. `return` also suits the void rows, since
// C++ allows returning a void expression from a void function.
#define CORVENNA_FORWARD(soname, ret, name, params, args)                                  \
    extern "C" ret name params {                                                           \
        static const auto real = reinterpret_cast<ret(*) params>(Required(soname, #name)); \
        return real args;                                                                  \
    }

// clang-format off
#define CORVENNA_SDL(ret, name, params, args) CORVENNA_FORWARD(kSdl, ret, name, params, args)
// Rows name the real functions, not the header macros over them: SDL_BlitScaled is a macro for
// SDL_UpperBlitScaled, and SDL_LoadWAV calls SDL_LoadWAV_RW. `args` must repeat the parameters in
// order; two swapped ones of the same type, such as w and h, would still compile.
CORVENNA_SDL(SDL_RWops*, SDL_AllocRW, (void), ())
CORVENNA_SDL(SDL_Surface*, SDL_ConvertSurfaceFormat, (SDL_Surface* src, Uint32 format, Uint32 flags), (src, format, flags))
CORVENNA_SDL(SDL_Surface*, SDL_CreateRGBSurfaceWithFormat, (Uint32 flags, int w, int h, int depth, Uint32 format), (flags, w, h, depth, format))
CORVENNA_SDL(SDL_Surface*, SDL_CreateRGBSurfaceWithFormatFrom, (void* pixels, int w, int h, int depth, int pitch, Uint32 format), (pixels, w, h, depth, pitch, format))
CORVENNA_SDL(SDL_Renderer*, SDL_CreateRenderer, (SDL_Window* window, int index, Uint32 flags), (window, index, flags))
CORVENNA_SDL(SDL_Renderer*, SDL_CreateSoftwareRenderer, (SDL_Surface* surface), (surface))
CORVENNA_SDL(SDL_Texture*, SDL_CreateTextureFromSurface, (SDL_Renderer* renderer, SDL_Surface* surface), (renderer, surface))
CORVENNA_SDL(SDL_Window*, SDL_CreateWindow, (const char* title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags))
CORVENNA_SDL(void, SDL_Delay, (Uint32 ms), (ms))
CORVENNA_SDL(void, SDL_DestroyRenderer, (SDL_Renderer* renderer), (renderer))
CORVENNA_SDL(void, SDL_DestroyTexture, (SDL_Texture* texture), (texture))
CORVENNA_SDL(void, SDL_DestroyWindow, (SDL_Window* window), (window))
CORVENNA_SDL(Uint8, SDL_EventState, (Uint32 type, int state), (type, state))
CORVENNA_SDL(int, SDL_FillRect, (SDL_Surface* dst, const SDL_Rect* rect, Uint32 color), (dst, rect, color))
CORVENNA_SDL(void, SDL_FreeRW, (SDL_RWops* area), (area))
CORVENNA_SDL(void, SDL_FreeSurface, (SDL_Surface* surface), (surface))
CORVENNA_SDL(void, SDL_FreeWAV, (Uint8* buffer), (buffer))
CORVENNA_SDL(const char*, SDL_GetCurrentVideoDriver, (void), ())
CORVENNA_SDL(int, SDL_GetDisplayUsableBounds, (int display, SDL_Rect* rect), (display, rect))
CORVENNA_SDL(const char*, SDL_GetError, (void), ())
CORVENNA_SDL(Uint64, SDL_GetPerformanceCounter, (void), ())
CORVENNA_SDL(Uint64, SDL_GetPerformanceFrequency, (void), ())
CORVENNA_SDL(int, SDL_GetRendererInfo, (SDL_Renderer* renderer, SDL_RendererInfo* info), (renderer, info))
CORVENNA_SDL(int, SDL_GetRendererOutputSize, (SDL_Renderer* renderer, int* w, int* h), (renderer, w, h))
CORVENNA_SDL(void, SDL_GetWindowSize, (SDL_Window* window, int* w, int* h), (window, w, h))
CORVENNA_SDL(SDL_Surface*, SDL_GetWindowSurface, (SDL_Window* window), (window))
CORVENNA_SDL(SDL_bool, SDL_GetWindowWMInfo, (SDL_Window* window, SDL_SysWMinfo* info), (window, info))
CORVENNA_SDL(int, SDL_InitSubSystem, (Uint32 flags), (flags))
CORVENNA_SDL(SDL_bool, SDL_IntersectRect, (const SDL_Rect* a, const SDL_Rect* b, SDL_Rect* result), (a, b, result))
CORVENNA_SDL(SDL_AudioSpec*, SDL_LoadWAV_RW, (SDL_RWops* src, int freesrc, SDL_AudioSpec* spec, Uint8** buffer, Uint32* length), (src, freesrc, spec, buffer, length))
CORVENNA_SDL(Uint32, SDL_MapRGB, (const SDL_PixelFormat* format, Uint8 r, Uint8 g, Uint8 b), (format, r, g, b))
CORVENNA_SDL(int, SDL_PollEvent, (SDL_Event* event), (event))
CORVENNA_SDL(void, SDL_QuitSubSystem, (Uint32 flags), (flags))
CORVENNA_SDL(SDL_RWops*, SDL_RWFromConstMem, (const void* mem, int size), (mem, size))
CORVENNA_SDL(SDL_RWops*, SDL_RWFromFile, (const char* file, const char* mode), (file, mode))
CORVENNA_SDL(int, SDL_RenderClear, (SDL_Renderer* renderer), (renderer))
CORVENNA_SDL(int, SDL_RenderFlush, (SDL_Renderer* renderer), (renderer))
CORVENNA_SDL(int, SDL_RenderGeometry, (SDL_Renderer* renderer, SDL_Texture* texture, const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount), (renderer, texture, vertices, vertexCount, indices, indexCount))
CORVENNA_SDL(void, SDL_RenderGetClipRect, (SDL_Renderer* renderer, SDL_Rect* rect), (renderer, rect))
CORVENNA_SDL(void, SDL_RenderPresent, (SDL_Renderer* renderer), (renderer))
CORVENNA_SDL(int, SDL_RenderReadPixels, (SDL_Renderer* renderer, const SDL_Rect* rect, Uint32 format, void* pixels, int pitch), (renderer, rect, format, pixels, pitch))
CORVENNA_SDL(int, SDL_RenderSetClipRect, (SDL_Renderer* renderer, const SDL_Rect* rect), (renderer, rect))
CORVENNA_SDL(int, SDL_RenderSetLogicalSize, (SDL_Renderer* renderer, int w, int h), (renderer, w, h))
CORVENNA_SDL(int, SDL_SetRenderDrawBlendMode, (SDL_Renderer* renderer, SDL_BlendMode mode), (renderer, mode))
CORVENNA_SDL(int, SDL_SetRenderDrawColor, (SDL_Renderer* renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a))
CORVENNA_SDL(int, SDL_SetSurfaceBlendMode, (SDL_Surface* surface, SDL_BlendMode mode), (surface, mode))
CORVENNA_SDL(int, SDL_SetTextureBlendMode, (SDL_Texture* texture, SDL_BlendMode mode), (texture, mode))
CORVENNA_SDL(int, SDL_SetTextureScaleMode, (SDL_Texture* texture, SDL_ScaleMode mode), (texture, mode))
CORVENNA_SDL(int, SDL_UpdateWindowSurface, (SDL_Window* window), (window))
CORVENNA_SDL(int, SDL_UpperBlitScaled, (SDL_Surface* src, const SDL_Rect* srcRect, SDL_Surface* dst, SDL_Rect* dstRect), (src, srcRect, dst, dstRect))
CORVENNA_SDL(Uint32, SDL_WasInit, (Uint32 flags), (flags))
CORVENNA_FORWARD(kXlib, XErrorHandler, XSetErrorHandler, (XErrorHandler handler), (handler))
CORVENNA_FORWARD(kXlib, int, XSync, (Display* display, Bool discard), (display, discard))
// clang-format on

// A variadic call cannot be forwarded as it came: the text is formatted here, as SDL would (its
// buffer is as long).
extern "C" int SDL_SetError(const char* format, ...) {
    // The pointer type keeps the ellipsis: calling a variadic function through a non-variadic type
    // is undefined.
    static const auto real = reinterpret_cast<int (*)(const char*, ...)>(Required(kSdl, "SDL_SetError"));
    char text[1024];
    va_list args;
    va_start(args, format);
    // Writes at most 1023 characters and a terminator, so a message of 1500 is cut to its first
    // 1023.
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    // The finished text goes in as an argument, never as the format: a message reading "50%s"
    // would otherwise make SDL fetch an argument that was not passed. SDL's result is handed back
    // for callers that return it as their own error code.
    return real("%s", text);
}

#pragma once
// The SDL2 renderer backends. Window: a resizable window showing the logical screen scaled to fit
// (letterboxed), with the mouse as the primary touch and Escape as the back key (see PollEvents).
// Headless: SDL's software renderer on a surface of the logical size, so a frame's PNG is the same
// bytes on every run (needs SDL_VIDEODRIVER=dummy). Text is drawn with SDL2_ttf (see Fonts), sprite
// images (see SpriteImages) as textured triangles.
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "engine/render/RenderBackend.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;
struct SDL_Texture;

namespace engine {

class SdlBackend final : public RenderBackend {
public:
    // Null (logged) when SDL cannot start.
    static std::unique_ptr<SdlBackend> CreateWindow(const std::string& title, int width, int height);
    // Draws into a window the app owns (it is not closed with the backend).
    static std::unique_ptr<SdlBackend> CreateForWindow(SDL_Window* window, int width, int height);
    static std::unique_ptr<SdlBackend> CreateHeadless(int width, int height);
    ~SdlBackend() override;

    void BeginFrame(Color clear) override;
    void Draw(const DrawItem& item) override;
    bool SavePng(const std::string& path) override;
    void EndFrame() override;

    // Window only: feeds SDL events to Input (see HandleEvent) and reports whether the window asked
    // to close. Headless returns false and reads nothing.
    bool PollEvents();
    // One SDL event to Input: the left mouse button as pointer 0 (touches arrive as mouse events),
    // wheel, typed text, and keys (Escape and the Android back button are Key::Escape). Mouse
    // positions must already be in logical pixels, as a renderer with a logical size delivers them.
    static void HandleEvent(const SDL_Event& event);
    bool headless() const { return surface_ != nullptr && window_ == nullptr; }

private:
    SdlBackend() = default;
    void DrawTriangles(const DrawItem& item);
    void DrawText(const TextDraw& text);
    SDL_Texture* RunTexture(const TextRun& run);
    SDL_Texture* ImageTexture(const std::string& spriteName);
    // Headless: textured triangles drawn straight into the surface (SDL's software renderer rounds
    // image coordinates to whole texels per triangle, which skews small images).
    void BlitImageTriangles(const DrawItem& item, const struct SpriteImage& image);
    void ApplyClip(const DrawItem& item);
    Vec2 ToPixels(Vec2 screen) const;
    void PresentSurface();
    // Window points to logical pixels while a software-drawn window is shown scaled (identity
    // otherwise: a renderer with a logical size maps mouse events itself).
    static void SetPointerMap(float scale, float x, float y);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    bool ownsWindow_ = false;
    int width_ = 0;
    int height_ = 0;
    // Text textures by (font, size, text); rendered white and tinted per draw. Swept when unused.
    struct CachedText {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        std::uint64_t lastFrame = 0;
    };
    std::map<std::tuple<std::string, int, std::string>, CachedText> textCache_;
    // Sprite image textures by image serial (see SpriteImages), made once and kept.
    std::map<std::uint64_t, SDL_Texture*> imageTextures_;
    std::uint64_t frame_ = 0;
};

}  // namespace engine

/*
 * Draws sorted items with SDL in one of two modes: into a surface in memory, used for headless
 * runs and for windows without an accelerated renderer, or straight to a window's accelerated
 * renderer. Whether surface_ is set decides the path in drawing, saving and presenting. In surface
 * mode image triangles are rasterised here, directly into the pixels, so SDL's queued commands
 * must be flushed first to keep the drawing order. Textures for images and text are cached.
 * BeginFrame advances the frame counter that EndFrame uses to drop idle text, and SavePng belongs
 * between the two.
 */
#include "engine/render/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/Fonts.h"
#include "engine/render/ImageLibrary.h"
#include "engine/render/SpriteImages.h"

namespace engine {
namespace {

constexpr const char* kCategory = "Render";
constexpr std::uint64_t kTextKeepFrames = 120;

// Clamps before scaling, so out-of-range colours saturate instead of wrapping in the 8-bit result;
// 0.5 becomes 128.
Uint8 Channel(float v) {
    const float c = v < 0 ? 0 : (v > 1 ? 1 : v);
    return static_cast<Uint8>(std::lround(c * 255.f));
}

SDL_Color ToSdl(Color c, float alpha = 1) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a * alpha)};
}

// Twice the signed area of the triangle (a, b, c).
float Cross(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// A value that changes linearly over the screen: v(x, y) = dx * x + dy * y + at0.
struct Plane {
    float dx = 0, dy = 0, at0 = 0;
    float At(float x, float y) const { return dx * x + dy * y + at0; }
};

// The plane through the three corners' values, given the barycentric planes of the triangle.
Plane Through(const Plane w[3], float v0, float v1, float v2) {
    // At each corner one barycentric is 1 and the others are 0, so the weighted sum passes through
    // exactly the three given values.
    return {w[0].dx * v0 + w[1].dx * v1 + w[2].dx * v2, w[0].dy * v0 + w[1].dy * v1 + w[2].dy * v2,
            w[0].at0 * v0 + w[1].at0 * v1 + w[2].at0 * v2};
}

// Channels run from 0 to 255 and a from 0 to 1, which keeps the result in range for the cast.
// Adding 0.5 rounds: 255 over 0 at a = 0.5 gives 128.
Uint8 Blend(float src, float dst, float a) { return static_cast<Uint8>(src * a + dst * (1 - a) + 0.5f); }

// Draws the pixels whose centres lie in one triangle: the nearest texel at the interpolated image
// coordinate, tinted by the interpolated colour, blended over the surface as SDL's blend mode does.
// Everything that is linear over the screen (barycentrics, image coordinates, tint) is a plane set up
// once per triangle, and each row only visits the span between the triangle's edges.
void RasteriseTriangle(SDL_Surface* surface, const SDL_Rect& clip, const SpriteImage& image, const Vec2 p[3],
                       const Vertex* const v[3]) {
    // The sign follows the winding. Dividing the edge functions by it makes the weights positive
    // inside for either winding, so no triangle is culled.
    const float area = Cross(p[0], p[1], p[2]);
    // A triangle with practically no area covers nothing and would cause a division by zero below.
    if (std::fabs(area) < 1e-6f) return;
    Plane w[3];
    bool owns[3];
    for (int i = 0; i < 3; ++i) {
        // Weight i belongs to the edge opposite corner i: zero on that edge and 1 at the corner.
        const Vec2 a = p[(i + 1) % 3], b = p[(i + 2) % 3];
        // Cross(a, b, c) / area, written as a plane in c.
        w[i] = {-(b.y - a.y) / area, (b.x - a.x) / area, ((b.y - a.y) * a.x - (b.x - a.x) * a.y) / area};
        // A pixel centre exactly on an edge shared by two triangles is drawn by one of them only.
        const Vec2 d = (b - a) * (area > 0 ? 1.f : -1.f);
        // With the winding normalised, two triangles on either side of an edge run along it in
        // opposite directions. Exactly one of d and -d passes this test, so a translucent seam is
        // neither blended twice nor left open.
        owns[i] = d.y < 0 || (d.y == 0 && d.x > 0);
    }
    const Plane u = Through(w, v[0]->uv.x, v[1]->uv.x, v[2]->uv.x);
    const Plane t = Through(w, v[0]->uv.y, v[1]->uv.y, v[2]->uv.y);
    const bool flat = v[0]->color == v[1]->color && v[1]->color == v[2]->color;
    const Plane tint[4] = {Through(w, v[0]->color.r, v[1]->color.r, v[2]->color.r),
                           Through(w, v[0]->color.g, v[1]->color.g, v[2]->color.g),
                           Through(w, v[0]->color.b, v[1]->color.b, v[2]->color.b),
                           Through(w, v[0]->color.a, v[1]->color.a, v[2]->color.a)};
    const Color flatTint = v[0]->color;
    // With no tint, opaque texels can be copied and empty ones skipped without any blending.
    const bool plain = flat && flatTint == Color::White();

    const auto [minX, maxX] = std::minmax({p[0].x, p[1].x, p[2].x});
    const auto [minY, maxY] = std::minmax({p[0].y, p[1].y, p[2].y});
    // The bounding box is cut to the clip, which keeps every write inside the surface. x1 and y1
    // are exclusive.
    const int x0 = std::max(clip.x, static_cast<int>(std::floor(minX)));
    const int y0 = std::max(clip.y, static_cast<int>(std::floor(minY)));
    const int x1 = std::min(clip.x + clip.w, static_cast<int>(std::ceil(maxX)));
    const int y1 = std::min(clip.y + clip.h, static_cast<int>(std::ceil(maxY)));
    // Texels are read as four bytes each, red first and alpha last, so the image's surface has to
    // be in that layout.
    const auto* texels = static_cast<const Uint8*>(image.surface->pixels);
    const int pitch = image.surface->pitch;
    for (int y = y0; y < y1; ++y) {
        const float cy = y + 0.5f;
        // The span of centres inside every edge, widened by a pixel; the exact test below decides.
        float from = static_cast<float>(x0), to = static_cast<float>(x1);
        for (int i = 0; i < 3; ++i) {
            // Along this row the weight is dx * x + k, so the edge crosses zero at x = -k / dx.
            // With dx = 0.1 and k = -1, centres from 10 on are inside and the search starts at
            // 8.5. When dx is 0 the edge is parallel to the row, and a negative k rules out the
            // whole row.
            const float k = w[i].dy * cy + w[i].at0;
            if (w[i].dx > 0)
                from = std::max(from, -k / w[i].dx - 1.5f);
            else if (w[i].dx < 0)
                to = std::min(to, -k / w[i].dx + 1.5f);
            else if (k < 0)
                to = from;
        }
        // Clamped before the casts: a nearly vertical edge puts its bound far outside (or at infinity).
        const int xs =
            static_cast<int>(std::floor(std::clamp(from, static_cast<float>(x0), static_cast<float>(x1))));
        const int xe =
            static_cast<int>(std::ceil(std::clamp(to, static_cast<float>(x0), static_cast<float>(x1))));
        // The centres inside all three edges form one run (the triangle is convex): trim the
        // conservative span to it, so the pixels between need no test.
        auto inside = [&](int x) {
            // A centre strictly inside passes every edge; one exactly on an edge passes only if
            // this triangle owns that edge.
            const float cx = x + 0.5f;
            for (int i = 0; i < 3; ++i) {
                const float wi = w[i].At(cx, cy);
                if (!(wi > 0 || (wi == 0 && owns[i]))) return false;
            }
            return true;
        };
        // The end of the span is exclusive, hence the - 1. A sliver may pass between centres,
        // which leaves first beyond last and the row untouched.
        int first = xs, last = xe - 1;
        while (first <= last && !inside(first)) ++first;
        while (last >= first && !inside(last)) --last;
        if (first > last) continue;
        // The pitch is the row length in bytes and may include padding, so it cannot be replaced
        // by width * 4.
        Uint8* row = static_cast<Uint8*>(surface->pixels) + y * surface->pitch;
        // The part that depends on y is the same for the whole row, so it is worked out once
        // outside the pixel loop.
        const float uRow = u.dy * cy + u.at0, tRow = t.dy * cy + t.at0;
        // The far edge of an image lands one past the last texel: u = 1 in a 64 pixel wide image
        // gives 64, which is clamped to 63.
        const float maxU = static_cast<float>(image.width - 1), maxT = static_cast<float>(image.height - 1);
        for (int x = first; x <= last; ++x) {
            const float cx = x + 0.5f;
            // Nearest texel; truncation is the floor here, since negative coordinates clamp to 0.
            const int tx = static_cast<int>(std::clamp((u.dx * cx + uRow) * image.width, 0.f, maxU));
            const int ty = static_cast<int>(std::clamp((t.dx * cx + tRow) * image.height, 0.f, maxT));
            const Uint8* texel = texels + ty * pitch + tx * 4;
            Uint8* dst = row + x * 4;
            if (plain) {
                if (texel[3] == 255) {
                    dst[0] = texel[0], dst[1] = texel[1], dst[2] = texel[2], dst[3] = 255;
                    continue;
                }
                if (texel[3] == 0) continue;
            }
            const Color c =
                flat ? flatTint
                     : Color{tint[0].At(cx, cy), tint[1].At(cx, cy), tint[2].At(cx, cy), tint[3].At(cx, cy)};
            // Interpolated tints can fall slightly outside 0 to 1, and Blend relies on the range,
            // so alpha and the colour factors are clamped.
            const float a = std::clamp(texel[3] / 255.f * c.a, 0.f, 1.f);
            if (a <= 0) continue;
            dst[0] = Blend(texel[0] * std::clamp(c.r, 0.f, 1.f), dst[0], a);
            dst[1] = Blend(texel[1] * std::clamp(c.g, 0.f, 1.f), dst[1], a);
            dst[2] = Blend(texel[2] * std::clamp(c.b, 0.f, 1.f), dst[2], a);
            // Alpha accumulates as a + dst * (1 - a), so an opaque background stays opaque under
            // translucent images.
            dst[3] = Blend(255, dst[3], a);
        }
    }
}

}  // namespace

// Leaves window_ unset, which makes EndFrame flush and present nothing. On a failed step the
// unique_ptr's destructor releases whatever was already created.
std::unique_ptr<SdlBackend> SdlBackend::CreateHeadless(int width, int height) {
    // The software renderer draws into a plain surface; the video subsystem is only needed for
    // windows, so a failure to start it (no dummy driver) does not stop a headless run.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        ENGINE_LOG_INFO(kCategory, "SDL video not started ({}); drawing without it", SDL_GetError());
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->width_ = width;
    b->height_ = height;
    // RGBA32 means the bytes lie in red, green, blue, alpha order on any platform, which is the
    // order RasteriseTriangle writes.
    b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!b->surface_) {
        ENGINE_LOG_ERROR(kCategory, "Cannot create a {}x{} surface: {}", width, height, SDL_GetError());
        return nullptr;
    }
    b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
    if (!b->renderer_) {
        ENGINE_LOG_ERROR(kCategory, "Cannot create the software renderer: {}", SDL_GetError());
        return nullptr;
    }
    // Geometry without a texture takes its blend mode from the renderer; without this, translucent
    // quads would overwrite what lies below them.
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return b;
}

// The given size is the logical one the frame is drawn at; the window itself may open smaller.
// Unlike a headless run, this cannot go on without the video subsystem.
std::unique_ptr<SdlBackend> SdlBackend::CreateWindow(const std::string& title, int width, int height) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        ENGINE_LOG_ERROR(kCategory, "SDL video failed to start: {}", SDL_GetError());
        return nullptr;
    }
    // Open at a size that fits the desktop, keeping the logical aspect.
    int ww = width, wh = height;
    SDL_Rect bounds;
    if (SDL_GetDisplayUsableBounds(0, &bounds) == 0) {
        // Leaves a tenth of the usable desktop free. For 1920 x 1080 on 1366 x 768 the height
        // decides: 0.9 * 768 / 1080 = 0.64, which opens a window of 1228 x 691. A window that
        // already fits is not enlarged.
        const float fit = std::min(0.9f * bounds.w / width, 0.9f * bounds.h / height);
        if (fit < 1) ww = static_cast<int>(width * fit), wh = static_cast<int>(height * fit);
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, ww,
                                          wh, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        ENGINE_LOG_ERROR(kCategory, "Cannot open a window: {}", SDL_GetError());
        return nullptr;
    }
    auto b = CreateForWindow(window, width, height);
    if (!b) {
        // CreateForWindow does not take the window over, so on failure it is still ours to
        // destroy.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    // Set only after success; from here on the destructor closes the window.
    b->ownsWindow_ = true;
    return b;
}

// For a window that belongs to the caller, who must keep it open until the backend is gone. Tries
// an accelerated renderer first and falls back to a surface in memory.
std::unique_ptr<SdlBackend> SdlBackend::CreateForWindow(SDL_Window* window, int width, int height) {
    if (!window) return nullptr;
    std::unique_ptr<SdlBackend> b(new SdlBackend());
    b->width_ = width;
    b->height_ = height;
    b->window_ = window;
    b->renderer_ = SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC);
    SDL_RendererInfo info{};
    // SDL may answer the request with its software renderer, so the flags are checked. That
    // renderer must go, since SDL does not allow a window's surface, which PresentSurface uses,
    // together with a renderer on the same window.
    if (b->renderer_ && SDL_GetRendererInfo(b->renderer_, &info) == 0 &&
        (info.flags & SDL_RENDERER_SOFTWARE)) {
        SDL_DestroyRenderer(b->renderer_);
        b->renderer_ = nullptr;
    }
    if (!b->renderer_) {
        // SDL's software renderer crashes on large textured triangles, so without an accelerated
        // renderer the frame is drawn as headless (images by our own rasteriser) and shown scaled.
        ENGINE_LOG_INFO(kCategory, "no accelerated renderer; drawing in software");
        b->surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (b->surface_) b->renderer_ = SDL_CreateSoftwareRenderer(b->surface_);
        if (!b->renderer_) {
            ENGINE_LOG_ERROR(kCategory, "Cannot create a renderer: {}", SDL_GetError());
            return nullptr;
        }
        // A surface with alpha blends by default; turning that off makes the final blit copy the
        // frame instead of mixing it with the black behind it.
        SDL_SetSurfaceBlendMode(b->surface_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
        return b;
    }
    // Logical size: SDL scales the picture to fit (letterboxed) and maps mouse events back to it.
    SDL_RenderSetLogicalSize(b->renderer_, width, height);
    SDL_SetRenderDrawBlendMode(b->renderer_, SDL_BLENDMODE_BLEND);
    return b;
}

SdlBackend::~SdlBackend() {
    // Returns pointer mapping to scale 1 without offset, undoing what PresentSurface set for this
    // window.
    if (surface_ && window_) SetPointerMap(1, 0, 0);
    // The order matters: destroying a renderer also frees its textures, so they go first, then the
    // renderer, then the surface it draws into, and the window last.
    for (auto& [key, cached] : textCache_)
        if (cached.texture) SDL_DestroyTexture(cached.texture);
    for (auto& [serial, texture] : imageTextures_)
        if (texture) SDL_DestroyTexture(texture);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_ && ownsWindow_) SDL_DestroyWindow(window_);
}

void SdlBackend::BeginFrame(Color clear) {
    // This counter is the clock for the text cache: RunTexture stamps entries with it and EndFrame
    // compares against it.
    ++frame_;
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Color c = ToSdl(clear);
    // The clear colour's alpha is ignored, so a frame starts opaque.
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderClear(renderer_);
}

// Flips from y up to SDL's y down. With a height of 1080, y = 0 becomes 1080 at the bottom edge
// and y = 1080 becomes 0.
Vec2 SdlBackend::ToPixels(Vec2 screen) const { return {screen.x, static_cast<float>(height_) - screen.y}; }

void SdlBackend::ApplyClip(const DrawItem& item) {
    if (!item.clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const Rect& r = *item.clip;
    // Rounds outwards so partly covered pixels stay visible. In a frame 100 high, a clip at y =
    // 10.5 with height 20 spans rows 69.5 to 89.5 and becomes 69 to 90.
    const int x0 = static_cast<int>(std::floor(r.x)), x1 = static_cast<int>(std::ceil(r.x + r.width));
    const int top = static_cast<int>(std::floor(height_ - (r.y + r.height)));
    const int bottom = static_cast<int>(std::ceil(height_ - r.y));
    SDL_Rect rect{x0, top, std::max(0, x1 - x0), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

void SdlBackend::Draw(const DrawItem& item) {
    ApplyClip(item);
    // Outward rounding can turn an empty clip into a pixel: x = 10.5 with width 0 spans 10 to 11.
    // Such items are therefore dropped here.
    if (item.clip && (item.clip->width <= 0 || item.clip->height <= 0)) return;
    // Triangles come before text so that an item's label lies on top of its own quad.
    DrawTriangles(item);
    if (item.text) DrawText(*item.text);
}

void SdlBackend::DrawTriangles(const DrawItem& item) {
    if (item.indices.empty()) return;
    if (surface_ && !item.texture.empty()) {
        if (const SpriteImage* image = SpriteImages::Find(item.texture)) {
            BlitImageTriangles(item, *image);
            return;
        }
    }
    // If the image is not found the texture is null, and the triangles are drawn in their plain
    // vertex colours.
    SDL_Texture* texture = item.texture.empty() ? nullptr : ImageTexture(item.texture);
    std::vector<SDL_Vertex> verts;
    verts.reserve(item.vertices.size());
    for (const Vertex& v : item.vertices) {
        const Vec2 p = ToPixels(v.position);
        verts.push_back({{p.x, p.y}, ToSdl(v.color), {v.uv.x, v.uv.y}});
    }
    SDL_RenderGeometry(renderer_, texture, verts.data(), static_cast<int>(verts.size()), item.indices.data(),
                       static_cast<int>(item.indices.size()));
}

void SdlBackend::BlitImageTriangles(const DrawItem& item, const SpriteImage& image) {
    SDL_RenderFlush(renderer_);  // what was queued before lies under these triangles
    SDL_Rect clip{0, 0, width_, height_};
    if (item.clip) {
        SDL_Rect r;
        // Reads back the rectangle ApplyClip has just set, so images are cut at the same whole
        // pixels as everything drawn by SDL.
        SDL_RenderGetClipRect(renderer_, &r);
        if (!SDL_IntersectRect(&clip, &r, &clip)) return;
    }
    // Steps through whole triangles; one or two leftover indices are ignored. Adding to t avoids
    // the unsigned underflow that size() - 2 would have on a short list.
    for (std::size_t t = 0; t + 2 < item.indices.size(); t += 3) {
        const Vertex* v[3] = {&item.vertices[item.indices[t]], &item.vertices[item.indices[t + 1]],
                              &item.vertices[item.indices[t + 2]]};
        const Vec2 p[3] = {ToPixels(v[0]->position), ToPixels(v[1]->position), ToPixels(v[2]->position)};
        RasteriseTriangle(surface_, clip, image, p, v);
    }
}

// Keyed by the image's serial rather than the name, so names that find the same image share a
// texture. The null entry goes in first, so a failed creation is remembered and logged once
// instead of on every frame.
SDL_Texture* SdlBackend::ImageTexture(const std::string& spriteName) {
    const SpriteImage* image = SpriteImages::Find(spriteName);
    if (!image) return nullptr;
    auto [it, added] = imageTextures_.try_emplace(image->serial, nullptr);
    if (added) {
        it->second = SDL_CreateTextureFromSurface(renderer_, image->surface);
        if (it->second)
            SDL_SetTextureBlendMode(it->second, SDL_BLENDMODE_BLEND);
        else
            ENGINE_LOG_ERROR(kCategory, "Cannot make a texture of {}: {}", spriteName, SDL_GetError());
    }
    return it->second;
}

// Colour is not part of the key: glyphs are rendered white and tinted through the vertex colours,
// so one texture serves every colour of the same text. A failed render is cached as a null texture
// too, and is not tried again while the run stays in use.
SDL_Texture* SdlBackend::RunTexture(const TextRun& run) {
    auto key = std::make_tuple(run.font, run.size, run.text);
    auto it = textCache_.find(key);
    if (it == textCache_.end()) {
        CachedText cached;
        if (TTF_Font* face = Fonts::Get(run.font, run.size)) {
            if (SDL_Surface* s =
                    FontLib().RenderUTF8_Blended(face, run.text.c_str(), SDL_Color{255, 255, 255, 255})) {
                cached.texture = SDL_CreateTextureFromSurface(renderer_, s);
                cached.width = s->w;
                cached.height = s->h;
                // The texture holds its own copy of the pixels, so the surface is no longer
                // needed.
                SDL_FreeSurface(s);
                if (cached.texture) {
                    SDL_SetTextureBlendMode(cached.texture, SDL_BLENDMODE_BLEND);
                    SDL_SetTextureScaleMode(cached.texture, SDL_ScaleModeLinear);
                }
            }
        }
        it = textCache_.emplace(key, cached).first;
    }
    // Stamped on hits as well as on new entries; this is what keeps text that is still drawn from
    // expiring.
    it->second.lastFrame = frame_;
    return it->second.texture;
}

void SdlBackend::DrawText(const TextDraw& text) {
    // The length of the x axis is the number of screen pixels per layout unit.
    const float scale = text.xAxis.Length();
    for (const TextRun& run : text.runs) {
        if (run.text.empty() || run.width <= 0) continue;
        // Rasterise at the size the run has on screen, so scaled canvases stay sharp.
        TextRun scaled = run;
        // A run of size 20 at scale 1.5 is rasterised at 30. Very small text stops at 1, since a
        // size of 0 is not usable.
        scaled.size = std::max(1, static_cast<int>(std::lround(run.size * scale)));
        SDL_Texture* tex = RunTexture(scaled);
        if (!tex) continue;
        const SDL_Color c = ToSdl(text.colorOverride ? *text.colorOverride : run.color, text.alpha);
        auto at = [&](float x, float y) { return ToPixels(text.origin + text.xAxis * x + text.yAxis * y); };
        const float x0 = run.position.x, y0 = run.position.y;
        // The texture is stretched over the run's laid-out box, so rounding the font size does not
        // move or resize the text. Its top row lies at the run's y, which means yAxis points down
        // the lines.
        const Vec2 p[4] = {at(x0, y0), at(x0 + run.width, y0), at(x0 + run.width, y0 + run.height),
                           at(x0, y0 + run.height)};
        const SDL_FPoint uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        SDL_Vertex v[4];
        for (int i = 0; i < 4; ++i) v[i] = {{p[i].x, p[i].y}, c, uv[i]};
        const int idx[6] = {0, 1, 2, 0, 2, 3};
        SDL_RenderGeometry(renderer_, tex, v, 4, idx, 6);
    }
}

bool SdlBackend::SavePng(const std::string& path) {
    // Drawing commands may still be queued; they have to reach the target before its pixels are
    // read.
    SDL_RenderFlush(renderer_);
    if (surface_) {
        if (ImageLibReady() && ImageLib().SavePNG(surface_, path.c_str()) == 0) return true;
        ENGINE_LOG_ERROR(kCategory, "Cannot write {}: {}", path, SDL_GetError());
        return false;
    }
    int w = 0, h = 0;
    // Sized by the real output in pixels, which differs from the logical size whenever the window
    // is scaled.
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    SDL_Surface* shot = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!shot) return false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    // Must happen before EndFrame, because the back buffer's contents are undefined after
    // presenting. A failure at any step skips the rest but still reaches the log and the free
    // below.
    bool ok =
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) == 0 &&
        ImageLibReady() && ImageLib().SavePNG(shot, path.c_str()) == 0;
    if (!ok) ENGINE_LOG_ERROR(kCategory, "Cannot write {}: {}", path, SDL_GetError());
    SDL_FreeSurface(shot);
    return ok;
}

// Software drawing in a window: the logical frame, letterboxed onto the window's own surface.
void SdlBackend::PresentSurface() {
    // Fetched for every frame, because resizing the window invalidates the previous surface.
    SDL_Surface* target = SDL_GetWindowSurface(window_);
    if (!target) return;
    // The smaller ratio lets the whole frame fit. For 1920 x 1080 in a 1280 x 1024 window it is
    // 2/3, which gives a picture of 1280 x 720 with bars of 152 pixels above and below.
    const float scale =
        std::min(static_cast<float>(target->w) / width_, static_cast<float>(target->h) / height_);
    SDL_Rect dst{0, 0, std::max(1, static_cast<int>(width_ * scale)),
                 std::max(1, static_cast<int>(height_ * scale))};
    dst.x = (target->w - dst.w) / 2;
    dst.y = (target->h - dst.h) / 2;
    // Clears the bars too, which the blit does not touch.
    SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
    SDL_BlitScaled(surface_, nullptr, target, &dst);
    SDL_UpdateWindowSurface(window_);
    // Mouse events come in window points, which may differ from the surface's pixels.
    int pointsW = 0, pointsH = 0;
    SDL_GetWindowSize(window_, &pointsW, &pointsH);
    // On a display with 2560 pixels across 1280 points this is 2, so scale and offsets are halved
    // to match the mouse's units. The fallback of 1 avoids dividing by zero.
    const float pixelsPerPoint = pointsW > 0 ? static_cast<float>(target->w) / pointsW : 1.f;
    SetPointerMap(scale / pixelsPerPoint, dst.x / pixelsPerPoint, dst.y / pixelsPerPoint);
}

// Finishes the frame according to the mode: scaled copy to the window, SDL's own present, or only
// a flush, which leaves the pixels complete in the surface.
void SdlBackend::EndFrame() {
    if (window_ && surface_) {
        SDL_RenderFlush(renderer_);
        PresentSurface();
    } else if (window_) {
        SDL_RenderPresent(renderer_);
    } else {
        SDL_RenderFlush(renderer_);
    }
    for (auto it = textCache_.begin(); it != textCache_.end();) {
        // A text last drawn in frame 10 is dropped at the end of frame 131. The stamps are copies
        // of frame_ and so never exceed it, which keeps the unsigned subtraction from wrapping.
        if (frame_ - it->second.lastFrame > kTextKeepFrames) {
            if (it->second.texture) SDL_DestroyTexture(it->second.texture);
            // Erasing invalidates the iterator, so the loop goes on from the one erase returns.
            it = textCache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine

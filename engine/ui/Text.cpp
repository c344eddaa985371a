/*
 * Lays out and measures a label, keeping both results until something they depend on changes. Each
 * result is stored with a string key made of the settings, the box and the content, and is worked
 * out again when the key differs. PopulateMesh copies the kept runs and colours them for drawing.
 */
#include "engine/ui/Text.h"

#include <fmt/format.h>

#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// Untagged runs are laid out in this impossible colour and take the graphic's colour when drawn, so a
// colour change (a tween) does not need a new layout while tagged runs keep their own colour.
constexpr Color kUntagged{-1, -1, -1, 1};

}  // namespace

TextSettings Text::settings() const {
    TextSettings s;
    s.font = font_;
    s.size = fontSize_;
    s.color = kUntagged;
    s.alignment = alignment_;
    s.wrap = wrap_;
    s.truncate = truncate_;
    s.lineSpacing = lineSpacing_;
    s.richText = supportRichText_;
    s.bestFit = resizeTextForBestFit_;
    s.minSize = resizeTextMinSize_;
    s.maxSize = resizeTextMaxSize_;
    return s;
}

// Colour is left out because the layout does not depend on it. A new setting that affects layout
// must be added here as well as in settings(), or a stale result is returned.
std::string Text::SettingsKey(Vec2 box) const {
    std::string key =
        fmt::format("{}|{}|{}|{}|{}{}{}{}|{}|{}|{}|{}", font_, fontSize_, static_cast<int>(alignment_),
                    lineSpacing_, wrap_, truncate_, supportRichText_, resizeTextForBestFit_,
                    resizeTextMinSize_, resizeTextMaxSize_, box.x, box.y);
    key += '\n';
    key += text_;
    return key;
}

const TextLayout& Text::layout() const {
    const RectTransform* rt = rectTransform();
    const Vec2 box = rt ? rt->size() : Vec2{};
    std::string key = SettingsKey(box);
    if (key != cachedKey_) {
        cached_ = LayoutText(text_, box, settings());
        cachedKey_ = std::move(key);
    }
    return cached_;
}

Vec2 Text::PreferredSize() const {
    const RectTransform* rt = rectTransform();
    // Without wrapping the width counts as 0, so resizing the rectangle does not force a new
    // measurement.
    const float width = wrap_ && rt ? rt->size().x : 0;
    std::string key = SettingsKey({width, 0});
    if (key != preferredKey_) {
        const TextSettings s = settings();
        preferred_ = {PreferredTextSize(text_, s).x, PreferredTextSize(text_, s, width > 0 ? width : 0).y};
        preferredKey_ = std::move(key);
    }
    return preferred_;
}

float Text::preferredWidth() const { return PreferredSize().x; }
float Text::preferredHeight() const { return PreferredSize().y; }

void Text::PopulateMesh(GraphicMesh& mesh) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text_.empty()) return;
    const Rect r = rt->rect();
    TextDraw draw;
    // The origin is the top-left corner and y runs down: a rectangle with y = -20 and height 40
    // starts at 20.
    draw.origin = {r.x, r.y + r.height};
    draw.xAxis = {1, 0};
    draw.yAxis = {0, -1};
    const Color c = color();
    // Runs are copied so the kept layout retains its marker colour for the next draw. A tagged run
    // keeps its colour but fades with the graphic: alpha 0.5 under 0.5 gives 0.25.
    for (TextRun run : layout().runs) {
        if (run.color.r < 0)
            run.color = c;
        else
            run.color.a *= c.a;
        draw.runs.push_back(std::move(run));
    }
    mesh.text = std::move(draw);
}

}  // namespace engine

#pragma once
// Lays UTF-8 text out in a box: word wrapping (long words break between characters), alignment,
// line spacing, best fit, and a small rich-text subset: <color=#RRGGBB[AA]> or <color=name>, <size=N>,
// with </color> and </size>; <b> and <i> are accepted and dropped. Other text, braces included, is
// shown as it stands: text is never used as a format string.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

struct TextSettings {
    std::string font;
    int size = 14;
    Color color;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;       // wrap at the box width; false lets lines run past it
    bool truncate = false;  // drop lines that do not fit the box height
    float lineSpacing = 1;
    bool richText = true;
    bool bestFit = false;  // largest size in [minSize, maxSize] that fits the box
    int minSize = 10;
    int maxSize = 40;
};

struct TextLayout {
    std::vector<TextRun> runs;  // positioned in the box (top-left origin, y down)
    Vec2 extent;                // width and height of the laid-out text
    int fontSize = 0;           // the size used (differs from settings.size under best fit)
    int lineCount = 0;
};

struct RichSpan {
    std::string text;
    std::optional<Color> color;
    std::optional<int> size;
};

// Splits rich text into spans; unmatched or unknown tags stay as text.
std::vector<RichSpan> ParseRichText(std::string_view text);
// Text without its rich-text tags (what a reader of the label sees).
std::string StripRichText(std::string_view text);

TextLayout LayoutText(std::string_view text, Vec2 box, const TextSettings& settings);
// Natural size: unwrapped width, or height when wrapped at `wrapWidth` (> 0).
Vec2 PreferredTextSize(std::string_view text, const TextSettings& settings, float wrapWidth = 0);

// "#RRGGBB", "RRGGBBAA", "#RGB"... and the usual colour names; nullopt when not a colour.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace engine

#pragma once
// Where a popup's texts are drawn: each shown label's laid-out runs in screen units, so a test can tell
// two labels whose words stand on each other, or a label or button that leaves its panel.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace testsupport {

struct Ink {
    std::string name;
    engine::Rect at;  // screen units, origin bottom-left
};

inline engine::Rect ScreenBox(const engine::RectTransform& rect) {
    engine::Vec2 c[4];
    rect.GetScreenCorners(c);
    float x0 = c[0].x, x1 = c[0].x, y0 = c[0].y, y1 = c[0].y;
    for (const engine::Vec2& p : c) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

// The runs of every shown, non-empty label under `root`, one rectangle per label (their union).
inline std::vector<Ink> TextInk(engine::GameObject& root) {
    std::vector<Ink> out;
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
        if (!text->isActiveAndEnabled() || text->text().empty()) continue;
        const engine::RectTransform* rect = engine::RectTransform::Of(text->gameObject());
        if (!rect) continue;
        const engine::Rect box = ScreenBox(*rect);
        const engine::Rect local = rect->rect();
        if (local.width <= 0 || local.height <= 0) continue;
        const float sx = box.width / local.width, sy = box.height / local.height;
        bool any = false;
        float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
        for (const engine::TextRun& run : text->layout().runs) {
            if (run.width <= 0) continue;
            const float left = box.x + run.position.x * sx, top = box.y + box.height - run.position.y * sy;
            const float right = left + run.width * sx, bottom = top - run.height * sy;
            if (!any) x0 = left, x1 = right, y0 = bottom, y1 = top;
            x0 = std::min(x0, left), x1 = std::max(x1, right), y0 = std::min(y0, bottom),
            y1 = std::max(y1, top);
            any = true;
        }
        if (any) out.push_back({text->gameObject()->name(), {x0, y0, x1 - x0, y1 - y0}});
    }
    return out;
}

inline bool Overlap(const engine::Rect& a, const engine::Rect& b, float slack = 1) {
    return a.x + slack < b.x + b.width && b.x + slack < a.x + a.width && a.y + slack < b.y + b.height &&
           b.y + slack < a.y + a.height;
}

inline bool Inside(const engine::Rect& inner, const engine::Rect& outer, float slack = 1) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// "a / b" for each pair of labels whose words stand on each other.
inline std::vector<std::string> InkOverlaps(const std::vector<Ink>& ink) {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < ink.size(); ++i)
        for (std::size_t j = i + 1; j < ink.size(); ++j)
            if (Overlap(ink[i].at, ink[j].at)) out.push_back(ink[i].name + " / " + ink[j].name);
    return out;
}

// The shown labels under `root` whose words run past their own rectangle: sideways, or by more than a
// fifth of a line up or down (a line's height includes the font's leading).
inline std::vector<std::string> OutsideOwnBox(engine::GameObject& root) {
    std::vector<std::string> out;
    for (engine::Text* text : root.GetComponentsInChildren<engine::Text>(false)) {
        if (!text->isActiveAndEnabled() || text->text().empty()) continue;
        const engine::RectTransform* rect = engine::RectTransform::Of(text->gameObject());
        if (!rect) continue;
        const engine::Vec2 box = rect->size();
        for (const engine::TextRun& run : text->layout().runs) {
            if (run.width <= 0) continue;
            const float slack = run.height / 5;
            if (run.position.x < -1 || run.position.x + run.width > box.x + 1 || run.position.y < -slack ||
                run.position.y + run.height > box.y + slack) {
                out.push_back(text->gameObject()->name() + " \"" + text->text() + "\"");
                break;
            }
        }
    }
    return out;
}

// The shown labels and buttons under `root` that leave `panel`.
inline std::vector<std::string> OutsidePanel(engine::GameObject& root, const engine::RectTransform& panel) {
    std::vector<std::string> out;
    const engine::Rect bounds = ScreenBox(panel);
    for (const Ink& ink : TextInk(root))
        if (!Inside(ink.at, bounds)) out.push_back(ink.name);
    for (engine::Button* button : root.GetComponentsInChildren<engine::Button>(false))
        if (button->isActiveAndEnabled())
            if (const engine::RectTransform* rect = engine::RectTransform::Of(button->gameObject()))
                if (!Inside(ScreenBox(*rect), bounds)) out.push_back(button->gameObject()->name());
    return out;
}

}  // namespace testsupport

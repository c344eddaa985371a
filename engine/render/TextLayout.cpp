/*
 * Breaks text into styled pieces, packs them into lines and places each line in the box as runs
 * ready to draw. One layout pass works at a fixed font size: Split cuts the text into words,
 * spaces and newlines, Breaker fills the lines, and EmitLine positions them. The pass also reports
 * whether the result fits, which the best-fit search uses to choose a size. Measuring a preferred
 * size runs the same pass in a box of practically unlimited height, so both agree on where lines
 * break.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>
#include <limits>

#include "engine/render/Fonts.h"

namespace engine {
namespace {

struct Style {
    Color color;
    int size = 14;
};

enum class PieceKind { Word, Space, Newline };

struct Piece {
    std::string text;
    Style style;
    PieceKind kind;
};

// The width leaves out spaces at the end of the line, so they do not shift centred or
// right-aligned text. A height of 0 means nothing has set it yet.
struct Line {
    std::vector<Piece> pieces;
    float width = 0;
    float height = 0;
};

// Sequence length from the UTF-8 lead byte: 0xC3 gives 2, 0xE2 gives 3, 0xF0 gives 4. A stray
// continuation or invalid byte counts as 1, so the caller always advances.
std::size_t CodepointLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if ((lead >> 5) == 0x6) return 2;
    if ((lead >> 4) == 0xE) return 3;
    if ((lead >> 3) == 0x1E) return 4;
    return 1;
}

std::vector<Piece> Split(std::string_view text, const TextSettings& st, int size) {
    std::vector<RichSpan> spans;
    if (st.richText)
        spans = ParseRichText(text);
    else
        spans.push_back({std::string(text), {}, {}});
    std::vector<Piece> pieces;
    for (const RichSpan& span : spans) {
        // A size given by a tag replaces the base size, so best fit does not scale that span.
        Style style{st.color, span.size.value_or(size)};
        // The tag's alpha is multiplied by the base alpha, so fading the whole text fades coloured
        // words too: 0.5 in a tag at base 0.5 gives 0.25.
        if (span.color)
            style.color = {span.color->r, span.color->g, span.color->b, span.color->a * st.color.a};
        for (std::size_t i = 0; i < span.text.size();) {
            const char c = span.text[i];
            if (c == '\n') {
                pieces.push_back({"", style, PieceKind::Newline});
                ++i;
                continue;
            }
            // Carriage returns are dropped, so "\r\n" makes one line break.
            if (c == '\r') {
                ++i;
                continue;
            }
            const bool space = c == ' ' || c == '\t';
            std::size_t j = i;
            while (j < span.text.size() && span.text[j] != '\n' && span.text[j] != '\r' &&
                   ((span.text[j] == ' ' || span.text[j] == '\t') == space))
                ++j;
            pieces.push_back({span.text.substr(i, j - i), style, space ? PieceKind::Space : PieceKind::Word});
            i = j;
        }
    }
    return pieces;
}

float Width(const TextSettings& st, const Piece& p) {
    return Fonts::Measure(st.font, p.style.size, p.text).x;
}
float Height(const TextSettings& st, const Style& s) { return Fonts::LineHeight(st.font, s.size); }

class Breaker {
public:
    // Starts with one empty line, so Cur() has a line to return from the outset. Only a reference
    // to the settings is kept; they must outlive the breaker.
    Breaker(const TextSettings& st, float maxWidth) : st_(st), max_(maxWidth) { lines_.emplace_back(); }

    void Run(const std::vector<Piece>& pieces) {
        for (std::size_t i = 0; i < pieces.size();) {
            const Piece& p = pieces[i];
            if (p.kind == PieceKind::Newline) {
                // The newline's own style gives an empty line its height.
                Cur().height = std::max(Cur().height, Height(st_, p.style));
                lines_.emplace_back();
                pending_.clear();
                ++i;
            } else if (p.kind == PieceKind::Space) {
                // Spaces wait until a word follows on the same line; those before a line break or
                // at the end of the text are never placed.
                pending_.push_back(p);
                ++i;
            } else {
                // A tag inside a word splits it into several pieces. Neighbouring word pieces are
                // placed as one group, so a colour change never creates a place to wrap.
                std::size_t j = i;
                std::vector<Piece> group;
                while (j < pieces.size() && pieces[j].kind == PieceKind::Word) group.push_back(pieces[j++]);
                PlaceGroup(group);
                i = j;
            }
        }
    }

    std::vector<Line>& lines() { return lines_; }
    bool brokeWords() const { return brokeWords_; }

private:
    Line& Cur() { return lines_.back(); }

    float GroupWidth(const std::vector<Piece>& g) const {
        float w = 0;
        for (const Piece& p : g) w += Width(st_, p);
        return w;
    }

    void Append(const std::vector<Piece>& g) {
        for (const Piece& p : g) {
            Cur().pieces.push_back(p);
            Cur().width += Width(st_, p);
            Cur().height = std::max(Cur().height, Height(st_, p.style));
        }
    }

    void PlaceGroup(const std::vector<Piece>& group) {
        const float spaces = Cur().pieces.empty() ? 0 : GroupWidth(pending_);
        const float w = GroupWidth(group);
        const bool wraps = st_.wrap && max_ > 0;
        // With a limit of 100, a line at 60, a space of 5 and a word of 35 just fit; a word of 36
        // starts a new line and the waiting space is dropped.
        if (wraps && !Cur().pieces.empty() && Cur().width + spaces + w > max_) {
            lines_.emplace_back();
            pending_.clear();
        }
        if (!Cur().pieces.empty()) Append(pending_);
        pending_.clear();
        // If the line had content, the test above has already moved on, so cutting starts on an
        // empty line.
        if (wraps && w > max_) {
            BreakCharacters(group);
            return;
        }
        Append(group);
    }

    // A word wider than the box is cut between characters.
    void BreakCharacters(const std::vector<Piece>& group) {
        // Makes the layout count as not fitting, so best fit prefers a smaller size that keeps
        // words whole.
        brokeWords_ = true;
        for (const Piece& p : group) {
            for (std::size_t i = 0; i < p.text.size();) {
                const std::size_t n =
                    std::min(CodepointLength(static_cast<unsigned char>(p.text[i])), p.text.size() - i);
                Piece ch{p.text.substr(i, n), p.style, PieceKind::Word};
                const float cw = Width(st_, ch);
                // The first character goes in even if it is wider than the limit, otherwise empty
                // lines would be added without end. With 10-wide characters and a limit of 25,
                // "abcde" becomes "ab", "cd", "e", and the next word may follow the "e".
                if (!Cur().pieces.empty() && Cur().width + cw > max_) lines_.emplace_back();
                Append({ch});
                i += n;
            }
        }
    }

    const TextSettings& st_;
    float max_;
    std::vector<Line> lines_;
    std::vector<Piece> pending_;
    bool brokeWords_ = false;
};

// The share of the free width that goes to the left of a line; AlignY does the same for the space
// above the text.
float AlignX(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return 0.5f;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

float AlignY(TextAnchor a) {
    switch (a) {
        case TextAnchor::MiddleLeft:
        case TextAnchor::MiddleCenter:
        case TextAnchor::MiddleRight:
            return 0.5f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 1;
        default:
            return 0;
    }
}

// Runs of one line: neighbouring pieces of one style merge, so a line draws in few textures.
void EmitLine(const TextSettings& st, const Line& line, float x0, float top, TextLayout& out) {
    float x = x0;
    for (std::size_t i = 0; i < line.pieces.size();) {
        const Style style = line.pieces[i].style;
        std::string text;
        std::size_t j = i;
        while (j < line.pieces.size() && line.pieces[j].style.size == style.size &&
               line.pieces[j].style.color == style.color)
            text += line.pieces[j++].text;
        const Vec2 size = Fonts::Measure(st.font, style.size, text);
        const float y = top + (line.height - Height(st, style));  // bottom-aligned in the line
        out.runs.push_back({text, st.font, style.size, style.color, {x, y}, size.x, size.y});
        x += size.x;
        i = j;
    }
}

TextLayout LayoutAt(std::string_view text, Vec2 box, const TextSettings& st, int size, bool& fits) {
    TextLayout out;
    out.fontSize = size;
    if (text.empty()) {
        fits = true;
        return out;
    }
    Breaker breaker(st, box.x);
    breaker.Run(Split(text, st, size));
    auto& lines = breaker.lines();
    const float emptyHeight = Fonts::LineHeight(st.font, size);
    float total = 0, widest = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Text ending in a newline leaves a last line without pieces; it takes the base font's
        // height.
        if (lines[i].height == 0) lines[i].height = emptyHeight;
        // Spacing applies between lines, not after the last: three lines of 20 at spacing 1.5
        // total 30 + 30 + 20 = 80.
        total += lines[i].height * (i + 1 < lines.size() ? st.lineSpacing : 1.f);
        widest = std::max(widest, lines[i].width);
    }
    // Half a pixel of slack absorbs rounding. Width is tested only without wrapping; with it, an
    // overlong word shows up through brokeWords().
    fits = total <= box.y + 0.5f && !breaker.brokeWords() && (st.wrap || widest <= box.x + 0.5f);
    float y = (box.y - total) * AlignY(st.alignment);
    // Text taller than the box gets a negative start unless aligned to the top: 60 in a box of 40,
    // centred, starts at -10. When truncating, it starts at 0 so the first lines are the ones
    // kept.
    if (y < 0 && st.truncate) y = 0;
    for (const auto& line : lines) {
        // The first line is kept even when it is taller than the box.
        if (st.truncate && y + line.height > box.y + 0.5f && out.lineCount > 0) break;
        EmitLine(st, line, (box.x - line.width) * AlignX(st.alignment), y, out);
        y += line.height * st.lineSpacing;
        ++out.lineCount;
    }
    // Covers every line, including those truncation left out of the runs.
    out.extent = {widest, lines.empty() ? 0.f : total};
    return out;
}

}  // namespace

TextLayout LayoutText(std::string_view text, Vec2 box, const TextSettings& settings) {
    bool fits = true;
    if (!settings.bestFit) return LayoutAt(text, box, settings, settings.size, fits);
    // Both bounds are forced into order and to at least 1: a minimum of 50 with a maximum of 40
    // searches only size 40.
    int lo = std::max(1, std::min(settings.minSize, settings.maxSize));
    int hi = std::max(lo, settings.maxSize);
    // Laid out first so there is a result even when no size fits; from here on, best holds the
    // layout for lo.
    TextLayout best = LayoutAt(text, box, settings, lo, fits);
    // Fit is monotonic in size for practical text: binary search the largest size that fits.
    while (lo < hi) {
        // Rounds up, because with lo = 10 and hi = 11 rounding down would try 10 again and, if it
        // fits, never end.
        const int mid = (lo + hi + 1) / 2;
        TextLayout trial = LayoutAt(text, box, settings, mid, fits);
        if (fits) {
            lo = mid;
            best = std::move(trial);
        } else {
            hi = mid - 1;
        }
    }
    return best;
}

Vec2 PreferredTextSize(std::string_view text, const TextSettings& settings, float wrapWidth) {
    TextSettings st = settings;
    st.bestFit = false;
    st.truncate = false;
    st.alignment = TextAnchor::UpperLeft;
    st.wrap = wrapWidth > 0;
    bool fits = true;
    // Large but finite: a real infinity times the 0 of top alignment would give NaN for the start
    // position.
    const float inf = std::numeric_limits<float>::max() / 4;
    return LayoutAt(text, {st.wrap ? wrapWidth : 0.f, inf}, st, st.size, fits).extent;
}

}  // namespace engine

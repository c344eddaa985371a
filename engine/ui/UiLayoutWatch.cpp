#include "engine/ui/UiLayoutWatch.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiShape.h"

namespace engine {
namespace {

// What a root canvas's layout reads, kept per canvas: when none of it changed since the layout last ran
// and found nothing to move, the layout is not run again. The list of objects is what the rebuild walks
// (active children with rectangles), kept until the tree changes.
struct LayoutNode {
    const GameObject* object;
    const RectTransform* rect;
    bool placedByGroup;     // its parent's group sets its position, so the position is read too
    bool measured = false;  // a fitter on it or its parent's group asks for its sizes
    const ContentSizeFitter* fitter = nullptr;
    const LayoutGroup* group = nullptr;
    const HorizontalOrVerticalLayoutGroup* line = nullptr;
    const GridLayoutGroup* grid = nullptr;
    const LayoutElement* element = nullptr;
    int graphicBegin = 0, graphicEnd = 0;
    // No child rectangles, no fitter or group, not placed by one: nothing the layout does depends on
    // its rectangle (its own setters place it), so only its id is printed.
    bool plain = false;
    std::uint32_t mark = 0;  // the object's change mark
};

struct LayoutWatch {
    std::uint64_t version = 0;
    std::uint64_t subtree = 0;  // the canvas's subtree version when the nodes were last found good
    std::vector<LayoutNode> nodes;
    const RectTransform* root = nullptr;  // the first node's rectangle, kept beside the version
    // The objects and components the nodes hold, in order: compared when the walk is built again, so
    // the print need not name them every frame.
    std::vector<ObjectId> names;
    std::vector<std::uint64_t> shape;  // of the canvas's subtree when the nodes were found
    std::vector<int> printed;          // the nodes that are not plain, in order
    // Per printed node, its mark's count when its rectangle and position were last found as printed:
    // while it holds, neither was written, and they are not read.
    std::vector<std::uint64_t> marks;
    // Per printed node, as the last layout printed it: what the check needs of a node whose mark held
    // without reading the node.
    // Small, and read in order: the check of a settled canvas walks them every frame.
    struct Span {
        static constexpr std::uint32_t kNoFields = ~std::uint32_t{0};
        std::uint32_t mark;      // the node's object's change mark
        std::uint32_t fieldsAt;  // of a fitter's, group's or measured element's fields, or kNoFields
        std::uint32_t end, fontEnd;
    };
    std::vector<Span> spans;
    // The printed nodes whose span holds fields, read even while their marks hold: a node's index and
    // where its fields lie in the print.
    struct Fielded {
        std::uint32_t node, at;
    };
    std::vector<Fielded> fielded;
    std::vector<const Graphic*> graphics;
    std::vector<const Image*> images;  // per graphic, null unless it is one
    std::vector<const Text*> texts;
    std::vector<std::uint32_t> print;  // the inputs as the last layout left them
    std::vector<std::string> fonts;
    bool settled = false;  // that layout moved nothing
};

template <class T>
const T* FirstEnabled(const GameObject& g) {
    for (const auto& c : g.components())
        if (auto* t = ComponentCast<T>(c.get()); t && !t->IsDestroying() && t->enabled()) return t;
    return nullptr;
}

ObjectId IdOf(const Object* o) { return o ? o->Id() : 0; }

void AddLayoutNode(LayoutWatch& w, const GameObject& obj, const RectTransform& rect, bool placedByGroup) {
    LayoutNode n{&obj, &rect, placedByGroup};
    n.mark = const_cast<GameObject&>(obj).transform().Mark();
    n.fitter = FirstEnabled<ContentSizeFitter>(obj);
    n.group = FirstEnabled<LayoutGroup>(obj);
    n.line = dynamic_cast<const HorizontalOrVerticalLayoutGroup*>(n.group);
    n.grid = dynamic_cast<const GridLayoutGroup*>(n.group);
    n.element = FirstEnabled<LayoutElement>(obj);
    n.measured = placedByGroup || n.fitter;
    n.graphicBegin = static_cast<int>(w.graphics.size());
    for (const auto& c : obj.components())
        if (auto* g = ComponentCast<Graphic>(c.get()); g && !g->IsDestroying()) {
            w.graphics.push_back(g);
            w.images.push_back(ComponentCast<const Image>(c.get()));
            w.texts.push_back(ComponentCast<const Text>(c.get()));
        }
    n.graphicEnd = static_cast<int>(w.graphics.size());
    w.names.insert(w.names.end(), {obj.Id(), rect.Id(), IdOf(n.fitter), IdOf(n.group), IdOf(n.element)});
    for (int k = n.graphicBegin; k < n.graphicEnd; ++k)
        w.names.push_back(w.graphics[static_cast<std::size_t>(k)]->Id());
    const bool groups = n.group != nullptr;
    const std::size_t index = w.nodes.size();
    w.nodes.push_back(n);
    for (int i = 0; i < obj.childCount(); ++i) {
        const GameObject* child = obj.GetChild(i);
        if (!child->activeSelf() || child->IsDestroying()) continue;
        if (const auto* r = child->GetComponent<RectTransform>()) AddLayoutNode(w, *child, *r, groups);
    }
    w.nodes[index].plain = w.nodes.size() == index + 1 && !placedByGroup && !n.fitter && !n.group;
}

// Writes the print of what a layout reads, or (Check) compares it with a written one, stopping at the
// first difference. Fonts are strings and kept beside the numbers. The mode is a template argument so
// that the check, run for every settled canvas each frame, is a plain inlined compare.
template <bool Check>
struct Printer {
    std::vector<std::uint32_t>& print;
    std::vector<std::string>& fonts;
    std::size_t at = 0, fontAt = 0;
    bool same = true;

    void Add(std::uint32_t v) {
        if constexpr (!Check) {
            print.push_back(v);
        } else {
            if (at >= print.size() || print[at] != v) same = false;
            ++at;
        }
    }
    void Add(std::uint64_t v) {
        Add(static_cast<std::uint32_t>(v)), Add(static_cast<std::uint32_t>(v >> 32));
    }
    void Add(int v) { Add(static_cast<std::uint32_t>(v)); }
    void Add(bool v) { Add(static_cast<std::uint32_t>(v)); }
    void Add(float v) { Add(std::bit_cast<std::uint32_t>(v)); }
    void Add(Vec2 v) { Add(v.x), Add(v.y); }
    void Add(Vec3 v) { Add(v.x), Add(v.y), Add(v.z); }
    // A run of plain fields with no padding between them, compared as bytes.
    // Of a size known when compiled, so the compare is inlined.
    template <std::size_t Size>
    void AddBytes(const void* data) {
        AddBytes(data, Size);
    }
    void AddBytes(const void* data, std::size_t size) {
        const std::size_t words = (size + 3) / 4;
        if constexpr (!Check) {
            const std::size_t from = print.size();
            print.resize(from + words, 0);
            std::memcpy(print.data() + from, data, size);
        } else {
            if (at + words > print.size() || std::memcmp(print.data() + at, data, size) != 0) same = false;
            at += words;
        }
    }
    void AddFont(const std::string& font) {
        if constexpr (!Check) {
            fonts.push_back(font);
        } else {
            if (fontAt >= fonts.size() || fonts[fontAt] != font) same = false;
            ++fontAt;
        }
    }
    // Check: whether everything compared equal and nothing was left over.
    bool Equal() const { return same && at == print.size() && fontAt == fonts.size(); }
};

// What is read of a measured node's graphics.
template <bool Check>
void PrintGraphics(const LayoutWatch& w, const LayoutNode& n, Printer<Check>& p) {
    for (int k = n.graphicBegin; k < n.graphicEnd; ++k) {
        const Graphic* g = w.graphics[static_cast<std::size_t>(k)];
        p.Add(g->enabled());
        if (!g->enabled()) continue;
        if (const Image* image = w.images[static_cast<std::size_t>(k)]) {
            p.Add(image->sprite().valid()), p.Add(image->sprite().size);
        } else if (const Text* text = w.texts[static_cast<std::size_t>(k)]) {
            p.Add(text->textChangeCount());
            p.AddFont(text->font());
            p.Add(text->fontSize()), p.Add(text->wrap()), p.Add(text->truncate()),
                p.Add(text->resizeTextForBestFit());
            p.Add(text->resizeTextMinSize()), p.Add(text->resizeTextMaxSize()), p.Add(text->lineSpacing());
            p.Add(text->supportRichText()), p.Add(static_cast<int>(text->alignment()));
        } else {
            p.Add(g->PreferredSize());
        }
    }
}

// The bytes from `first` to the end of `last`, members of one object declared in that order with no
// padding between them.
// `Packed` is what the run spans with no padding, the usual case.
template <std::size_t Packed, bool Check, class A, class B>
void AddRun(Printer<Check>& p, const A& first, const B& last) {
    const auto* from = reinterpret_cast<const unsigned char*>(&first);
    const auto* to = reinterpret_cast<const unsigned char*>(&last) + sizeof last;
    const auto size = static_cast<std::size_t>(to - from);
    if (size == Packed)
        p.template AddBytes<Packed>(from);
    else
        p.AddBytes(from, size);
}

// The fields of a node's fitter, group and element: they have no setters, so they are always read.
template <bool Check>
void PrintFields(const LayoutNode& n, Printer<Check>& p) {
    if (const ContentSizeFitter* f = n.fitter) {
        p.Add(f->enabled());
        AddRun<2 * sizeof(FitMode)>(p, f->horizontalFit, f->verticalFit);
    }
    if (const LayoutGroup* g = n.group) {
        p.Add(g->enabled());
        AddRun<sizeof(RectOffset) + sizeof(TextAnchor)>(p, g->padding, g->childAlignment);
    }
    if (const auto* g = n.line)
        AddRun<sizeof(float) + 5 * sizeof(bool)>(p, g->spacing, g->reverseArrangement);
    if (const GridLayoutGroup* g = n.grid)
        AddRun<2 * sizeof(Vec2) + 4 * sizeof(int)>(p, g->cellSize, g->constraintCount);
    if (!n.measured) return;
    if (const LayoutElement* e = n.element) {
        p.Add(e->enabled()), p.Add(e->ignoreLayout);
        AddRun<6 * sizeof(float)>(p, e->minWidth, e->flexibleHeight);
    }
}

// Rectangles and text content are read through their change counts. Which objects and components
// there are only changes with the tree (see LayoutWatch::names).
// `marks` (the watch's, or null) is brought up to date where a node is read and matches. The check
// reads only the fields of a node whose mark held: its rectangle, position and graphics were not
// written (every setter of what is read of a graphic moves its object's mark), and whether its
// graphics are enabled stays as the walk found it (a change moves the subtree's shape, and the walk
// is found again with every mark to be read).
// `spans` (the watch's, when writing) notes where each node's part lies, for the check to skip it.
template <bool Check>
void Print(const LayoutWatch& w, Printer<Check>& p, std::uint64_t* marks,
           std::vector<LayoutWatch::Span>* spans = nullptr,
           std::vector<LayoutWatch::Fielded>* fielded = nullptr) {
    if (spans) spans->clear();
    if (fielded) fielded->clear();
    for (std::size_t k = 0; k < w.printed.size(); ++k) {
        if (!p.same) return;
        if constexpr (Check) {
            const LayoutWatch::Span* s = k < w.spans.size() ? &w.spans[k] : nullptr;
            if (s && marks[k] == detail::markCounts[s->mark]) {
                if (s->fieldsAt != LayoutWatch::Span::kNoFields) {
                    p.at = s->fieldsAt;
                    PrintFields(w.nodes[static_cast<std::size_t>(w.printed[k])], p);
                }
                p.at = s->end, p.fontAt = s->fontEnd;
                continue;
            }
        }
        const LayoutNode& n = w.nodes[static_cast<std::size_t>(w.printed[k])];
        const std::uint64_t count = detail::markCounts[n.mark];
        p.Add(n.rect->shapeChangeCount());
        if (n.placedByGroup) p.Add(n.object->transform().localPosition());
        const std::size_t fieldsAt = p.print.size();
        PrintFields(n, p);
        if (n.measured) PrintGraphics(w, n, p);
        if (marks && p.same) marks[k] = count;
        if (spans) {
            const bool fields = n.fitter || n.group || (n.measured && n.element);
            if (fields && fielded)
                fielded->push_back(
                    {static_cast<std::uint32_t>(w.printed[k]), static_cast<std::uint32_t>(fieldsAt)});
            spans->push_back(
                {n.mark, fields ? static_cast<std::uint32_t>(fieldsAt) : LayoutWatch::Span::kNoFields,
                 static_cast<std::uint32_t>(p.print.size()), static_cast<std::uint32_t>(p.fonts.size())});
        }
    }
}

// A root canvas the layout visits, with what it finds on it, kept while the tree holds.
struct LayoutEntry {
    Canvas* canvas;
    CanvasScaler* scaler;
    RectTransform* root;
    LayoutWatch* watch;  // in Layouts::watches, whose nodes stay put until erased
};

struct Layouts {
    std::unordered_map<const Canvas*, LayoutWatch> watches;
    std::uint64_t version = 0;
    std::vector<LayoutEntry> entries;
    std::uint64_t entriesVersion = 0;
    std::vector<std::uint32_t> now;
    std::vector<std::string> nowFonts;
    std::vector<ObjectId> names;
    std::vector<Canvas*> order;
};

Layouts& L() {
    static Layouts l;
    return l;
}

// Finds the watch's objects again after a tree change that moved the canvas's subtree.
void Rewatch(Layouts& l, LayoutWatch& w, const Canvas& c, const RectTransform& root) {
    const bool same = w.root == &root && !w.nodes.empty();
    if (same && w.version == World::TreeVersion()) return;
    // A change elsewhere in the world leaves the canvas's subtree version, and so the walk, as it was;
    // within it, a change may still leave the same shape.
    const std::uint64_t subtree = World::SubtreeVersion(*c.gameObject());
    if (same && (w.subtree == subtree || detail::SubtreeShape(*c.gameObject()) == w.shape)) {
        w.version = World::TreeVersion();
        w.subtree = subtree;
        return;
    }
    w.shape = detail::SubtreeShape(*c.gameObject());
    w.nodes.clear();
    w.graphics.clear();
    w.images.clear();
    w.texts.clear();
    l.names.swap(w.names);
    w.names.clear();
    AddLayoutNode(w, *c.gameObject(), root, false);
    w.root = &root;
    w.printed.clear();
    for (std::size_t i = 0; i < w.nodes.size(); ++i)
        if (!w.nodes[i].plain) w.printed.push_back(static_cast<int>(i));
    w.marks.assign(w.printed.size(), ~std::uint64_t{0});  // a count never reached: read them
    // The print and whether it settled stay while the walk holds the same objects: an unrelated
    // change elsewhere in the tree does not run the layout again.
    if (w.names != l.names) w.settled = false;
    w.version = World::TreeVersion();
    w.subtree = subtree;
}

// Runs the canvas's layout and notes whether it moved anything.
void LayOut(Layouts& l, LayoutWatch& w, RectTransform* root) {
    l.now.clear(), l.nowFonts.clear();
    Printer<false> before{l.now, l.nowFonts};
    Print(w, before, nullptr);
    LayoutRebuilder::ForceRebuildLayoutImmediate(root);
    w.print.clear(), w.fonts.clear();
    Printer<false> after{w.print, w.fonts};
    Print(w, after, w.marks.data(), &w.spans, &w.fielded);
    w.settled = w.print == l.now && w.fonts == l.nowFonts;
}

// Whether a settled canvas's print still holds. Most frames no mark moved: the marks are then checked
// alone in one tight pass and only the fields without setters are compared, which is what the full
// compare would do for such a frame. A moved mark, or a print whose spans do not cover it, takes the
// full compare.
bool StillSettled(LayoutWatch& w) {
    const std::size_t count = w.spans.size();
    bool held =
        count == w.printed.size() && w.marks.size() == count &&
        (count == 0 ? w.print.empty() && w.fonts.empty()
                    : w.spans.back().end == w.print.size() && w.spans.back().fontEnd == w.fonts.size());
    const std::uint64_t* counts = detail::markCounts.data();
    const LayoutWatch::Span* spans = w.spans.data();
    const std::uint64_t* marks = w.marks.data();
    for (std::size_t k = 0; held && k < count; ++k) held = marks[k] == counts[spans[k].mark];
    Printer<true> check{w.print, w.fonts};
    if (!held) {
        Print(w, check, w.marks.data());
        return check.Equal();
    }
    for (const LayoutWatch::Fielded& f : w.fielded) {
        check.at = f.at;
        PrintFields(w.nodes[f.node], check);
        if (!check.same) return false;
    }
    return true;
}

}  // namespace

namespace detail {

void LayOutRoots(const std::vector<Canvas*>& sorted) {
    Layouts& l = L();
    if (l.version != World::TreeVersion()) {
        for (auto it = l.watches.begin(); it != l.watches.end();)
            it = std::find(sorted.begin(), sorted.end(), it->first) == sorted.end() ? l.watches.erase(it)
                                                                                    : std::next(it);
        l.version = World::TreeVersion();
    }
    // Which canvases are roots changes only with the tree (their order may change without it, but
    // each root's layout stands alone).
    if (l.entriesVersion != World::TreeVersion()) {
        l.order = sorted;
        l.entries.clear();
        for (Canvas* c : l.order) {
            if (!c->isRootCanvas()) continue;
            GameObject* g = c->gameObject();
            l.entries.push_back({c, g->GetComponent<CanvasScaler>(), RectTransform::Of(g), &l.watches[c]});
        }
        l.entriesVersion = World::TreeVersion();
    }
    for (const LayoutEntry& e : l.entries) {
        Canvas* c = e.canvas;
        if (e.scaler && e.scaler->enabled()) e.scaler->Apply();
        c->FitToScreen();
        // Fitting gives the canvas a rectangle if it had none.
        RectTransform* root = e.root ? e.root : RectTransform::Of(c->gameObject());
        if (!root || root->IsDestroying()) continue;
        LayoutWatch& w = *e.watch;
        Rewatch(l, w, *c, *root);
        if (w.settled && StillSettled(w)) continue;
        LayOut(l, w, root);
    }
}

}  // namespace detail
}  // namespace engine

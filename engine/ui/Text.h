#pragma once
// A label: UTF-8 content, font, size, colour, alignment, wrapping, best fit, line spacing and the
// small rich-text subset of TextLayout. The content is shown as given (never used as a format).
#include <cstdint>
#include <string>

#include "engine/render/TextLayout.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text final : public ComponentOf<Text, Graphic> {
public:
    const char* TypeName() const override { return "Text"; }

    const std::string& text() const { return text_; }
    // Setting the same content again is not a change (callers may set it every frame).
    void SetText(std::string t) {
        if (t == text_) return;
        text_ = std::move(t);
        CountChange();
        ++textChanges_;
    }
    // Counts content changes only (layout measures content; a colour change does not resize).
    std::uint32_t textChangeCount() const { return textChanges_; }

    // The settings that shape the layout, behind setters so that a change is counted (changeCount).
    const std::string& font() const { return font_; }
    void SetFont(std::string f) { Change(font_, std::move(f)); }
    int fontSize() const { return fontSize_; }
    void SetFontSize(int size) { Change(fontSize_, size); }
    TextAnchor alignment() const { return alignment_; }
    void SetAlignment(TextAnchor a) { Change(alignment_, a); }
    bool wrap() const { return wrap_; }  // horizontal overflow: wrap (true) or overflow
    void SetWrap(bool w) { Change(wrap_, w); }
    bool truncate() const { return truncate_; }  // vertical overflow: truncate (true) or overflow
    void SetTruncate(bool t) { Change(truncate_, t); }
    bool resizeTextForBestFit() const { return resizeTextForBestFit_; }
    void SetResizeTextForBestFit(bool fit) { Change(resizeTextForBestFit_, fit); }
    int resizeTextMinSize() const { return resizeTextMinSize_; }
    void SetResizeTextMinSize(int size) { Change(resizeTextMinSize_, size); }
    int resizeTextMaxSize() const { return resizeTextMaxSize_; }
    void SetResizeTextMaxSize(int size) { Change(resizeTextMaxSize_, size); }
    float lineSpacing() const { return lineSpacing_; }
    void SetLineSpacing(float spacing) { Change(lineSpacing_, spacing); }
    bool supportRichText() const { return supportRichText_; }
    void SetSupportRichText(bool rich) { Change(supportRichText_, rich); }
    bool alignByGeometry = false;  // kept for styles; layout does not use it

    TextSettings settings() const;
    // The layout for the current rectangle (cached until text or settings change).
    const TextLayout& layout() const;
    float preferredWidth() const;
    float preferredHeight() const;  // at the current width when wrapping

    void PopulateMesh(GraphicMesh& mesh) const override;
    Vec2 PreferredSize() const override;

private:
    std::string SettingsKey(Vec2 box) const;
    std::string text_;
    std::uint32_t textChanges_ = 0;
    std::string font_ = "FontUpgrade";
    int fontSize_ = 30;
    TextAnchor alignment_ = TextAnchor::UpperLeft;
    bool wrap_ = true;
    bool truncate_ = false;
    bool resizeTextForBestFit_ = false;
    int resizeTextMinSize_ = 10;
    int resizeTextMaxSize_ = 40;
    float lineSpacing_ = 1;
    bool supportRichText_ = true;
    mutable TextLayout cached_;
    mutable std::string cachedKey_;
    mutable Vec2 preferred_;
    mutable std::string preferredKey_;  // layout groups ask for it many times a frame
};

}  // namespace engine

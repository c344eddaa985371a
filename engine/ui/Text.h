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

    std::string font = "FontUpgrade";
    int fontSize = 30;
    TextAnchor alignment = TextAnchor::UpperLeft;
    bool wrap = true;        // horizontal overflow: wrap (true) or overflow
    bool truncate = false;   // vertical overflow: truncate (true) or overflow
    bool resizeTextForBestFit = false;
    int resizeTextMinSize = 10;
    int resizeTextMaxSize = 40;
    float lineSpacing = 1;
    bool supportRichText = true;
    bool alignByGeometry = false;   // kept for styles; layout does not use it

    TextSettings settings() const;
    // The layout for the current rectangle (cached until text or settings change).
    const TextLayout& layout() const;
    float preferredWidth() const;
    float preferredHeight() const;   // at the current width when wrapping

    void PopulateMesh(GraphicMesh& mesh) const override;
    Vec2 PreferredSize() const override;

private:
    std::string SettingsKey(Vec2 box) const;
    std::string text_;
    std::uint32_t textChanges_ = 0;
    mutable TextLayout cached_;
    mutable std::string cachedKey_;
    mutable Vec2 preferred_;
    mutable std::string preferredKey_;   // layout groups ask for it many times a frame
};

}  // namespace engine

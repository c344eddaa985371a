#pragma once
// An immediate-mode debug overlay: every pass the caller names its labels, buttons and windows in
// screen pixels from the top-left corner, between Begin and End. The overlay keeps one UI object per
// call position, reuses it on the next pass and hides what a pass did not name. A button answers true
// once for each click, on the first pass after it. Its own root canvas sorts above everything else.
// Owned by whoever adds it; it has no clock.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {

class Button;
class GameObject;
class Image;
class Text;

class DebugGui final : public ComponentOf<DebugGui> {
public:
    const char* TypeName() const override { return "DebugGui"; }

    void Begin();
    void End();

    void Label(Rect area, const std::string& text, Color color = Color::White(), int fontSize = 20);
    bool Button(Rect area, const std::string& text);
    // A framed window titled `title`; `fill(id)` names its widgets, placed from the window's corner.
    // Answers the rectangle the window keeps.
    Rect Window(int id, Rect area, const std::string& title, const std::function<void(int)>& fill);

    // The widgets the last pass showed, first to last (for tests and tools).
    std::vector<GameObject*> Shown() const;
    // The button the last pass showed with this caption, or null.
    engine::Button* FindButton(const std::string& caption) const;

protected:
    void Awake() override;

private:
    struct Slot {
        Handle<GameObject> object;
        Handle<Image> image;
        Handle<Text> text;
        Handle<engine::Button> button;
        int clicks = 0;
    };
    Slot* Place(Rect area, const std::string& text);

    Handle<GameObject> root_;
    std::vector<Slot> slots_;
    std::size_t used_ = 0;
    Vec2 origin_{0, 0};
};

}  // namespace engine

#pragma once
// A named set of attachments by (slot index, attachment name). Skins compose: adding one skin to another
// copies its attachments in, and where both define the same key the one added later wins. A small value:
// skeletons keep their own copy of the skin they show.
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"

namespace engine {

struct Attachment {
    std::string name;    // what it shows (defaults to its key)
    std::string sprite;  // placeholder sprite name, may be empty
    Color color = Color::White();
    // Where a later slot's picture sits on the figure's picture: fractions of its width and height from
    // its top-left corner (its slot's unless it gives its own); none (width 0) for a slot drawn as the
    // figure itself.
    float x = 0, y = 0, width = 0, height = 0;
};

class Skin {
public:
    Skin() = default;
    explicit Skin(std::string name) : name_(std::move(name)) {}

    const std::string& name() const { return name_; }
    void SetAttachment(int slot, std::string name, Attachment attachment);
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    void AddSkin(const Skin& other);
    void Clear() { attachments_.clear(); }
    bool empty() const { return attachments_.empty(); }
    const std::map<std::pair<int, std::string>, Attachment>& attachments() const { return attachments_; }

private:
    std::string name_;
    std::map<std::pair<int, std::string>, Attachment> attachments_;
};

}  // namespace engine

/*
 * Stores attachments in an ordered map keyed by slot and name, where writing an existing key
 * replaces its entry.
 */
#include "engine/anim/Skin.h"

namespace engine {

void Skin::SetAttachment(int slot, std::string name, Attachment attachment) {
    // Must copy the name before the next line moves it away.
    if (attachment.name.empty()) attachment.name = name;
    attachments_[{slot, std::move(name)}] = std::move(attachment);
}

const Attachment* Skin::GetAttachment(int slot, std::string_view name) const {
    auto it = attachments_.find({slot, std::string(name)});
    return it == attachments_.end() ? nullptr : &it->second;
}

void Skin::AddSkin(const Skin& other) {
    for (const auto& [key, attachment] : other.attachments_) attachments_[key] = attachment;
}

}  // namespace engine

/*
 * Keeps a figure's skin and slot states on top of shared skeleton data, and resolves attachment
 * keys against them. Slots store keys, not pointers, so the same key can show something else after
 * a change of skin. Each setter of the skin or a slot ends up in SlotsChanged, which takes a new
 * stamp from one counter shared by all skeletons.
 */
#include "engine/anim/Skeleton.h"

namespace engine {

namespace {
std::uint64_t slotWrites = 0;
}

void Skeleton::SlotsChanged() { slotsStamp_ = ++slotWrites; }

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Slots match data_->slots index for index; `data` must not be null.
    slots_.resize(data_->slots.size());
    SetSlotsToSetupPose();
}

bool Skeleton::SetSkin(std::string_view name) {
    const Skin* s = data_->FindSkin(name);
    if (!s) return false;
    SetSkin(*s);
    return true;
}

void Skeleton::SetSkin(const Skin& skin) {
    // Read before hasSkin_ is set: only the first skin resets the slots, later ones leave their
    // keys and colours alone.
    const bool first = !hasSkin_;
    skin_ = skin;
    hasSkin_ = true;
    SlotsChanged();
    if (first) SetSlotsToSetupPose();
}

void Skeleton::SetSlotsToSetupPose() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        slots_[i].attachment = data_->slots[i].attachment;
        slots_[i].color = data_->slots[i].color;
    }
    SlotsChanged();
}

const Attachment* Skeleton::GetAttachment(int slot, std::string_view name) const {
    if (slot < 0 || slot >= slotCount() || name.empty()) return nullptr;
    if (hasSkin_)
        if (const Attachment* a = skin_.GetAttachment(slot, name)) return a;
    const Skin* fallback = data_->defaultSkin();
    return fallback ? fallback->GetAttachment(slot, name) : nullptr;
}

const Attachment* Skeleton::GetAttachment(std::string_view slotName, std::string_view name) const {
    return GetAttachment(FindSlot(slotName), name);
}

const Attachment* Skeleton::CurrentAttachment(int slot) const {
    if (slot < 0 || slot >= slotCount()) return nullptr;
    return GetAttachment(slot, slots_[static_cast<std::size_t>(slot)].attachment);
}

bool Skeleton::SetAttachment(std::string_view slotName, std::string_view name) {
    int slot = FindSlot(slotName);
    if (slot < 0) return false;
    // An unknown key is refused before anything changes, so the stamp stays too.
    if (!name.empty() && !GetAttachment(slot, name)) return false;
    slots_[static_cast<std::size_t>(slot)].attachment = std::string(name);
    SlotsChanged();
    return true;
}

void Skeleton::SetSlotColor(int slot, Color color) {
    if (slot >= 0 && slot < slotCount()) {
        slots_[static_cast<std::size_t>(slot)].color = color;
        SlotsChanged();
    }
}

std::string Skeleton::CurrentAnimation() const {
    // Goes from the last track down, passing over those that show nothing.
    for (auto it = shown_.rbegin(); it != shown_.rend(); ++it)
        if (!it->animation.empty()) return it->animation;
    return {};
}

}  // namespace engine

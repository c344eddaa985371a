#pragma once
// One figure made from skeleton data: its current skin (a copy, so skins built at run time can be
// dropped after setting), each slot's current attachment and colour, a tint, and what its tracks show
// (written by AnimationState::Apply). Owned by its SkeletonAnimation.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct SlotState {
    std::string attachment;  // attachment key in the skin; empty shows nothing
    Color color = Color::White();
};

class Skeleton {
public:
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    const SkeletonData& data() const { return *data_; }
    const std::shared_ptr<const SkeletonData>& sharedData() const { return data_; }

    // Null before any skin is set (the default skin still serves every lookup).
    const Skin* skin() const { return hasSkin_ ? &skin_ : nullptr; }
    const std::string& skinName() const { return skin_.name(); }
    // By name from the data; false (nothing changes) when the data has no such skin.
    bool SetSkin(std::string_view name);
    void SetSkin(const Skin& skin);
    // With no skin before, slots take their setup attachments from the new skin at once.

    void SetToSetupPose() { SetSlotsToSetupPose(); }
    void SetSlotsToSetupPose();

    int slotCount() const { return static_cast<int>(slots_.size()); }
    const SlotState& slot(int index) const { return slots_[static_cast<std::size_t>(index)]; }
    int FindSlot(std::string_view name) const { return data_->FindSlot(name); }
    // The attachment a key resolves to: the skin's, else the default skin's; null when neither has it.
    const Attachment* GetAttachment(int slot, std::string_view name) const;
    const Attachment* GetAttachment(std::string_view slotName, std::string_view name) const;
    // What a slot shows now, null for none.
    const Attachment* CurrentAttachment(int slot) const;
    // False when the key resolves to nothing; an empty name clears the slot.
    bool SetAttachment(std::string_view slotName, std::string_view name);
    void SetSlotColor(int slot, Color color);

    Color color() const { return color_; }
    void SetColor(Color color) { color_ = color; }

    // A new value after every change of the skin or of a slot, unique across skeletons (the world
    // keeps a figure's geometry while it holds).
    std::uint64_t slotsStamp() const { return slotsStamp_; }

    // Track by track, the animation shown and its time (empty name for an empty or cleared track).
    struct Shown {
        std::string animation;
        float time = 0;
        std::uint64_t entry = 0;  // the serial of the track entry the name came from, 0 for none
    };
    const std::vector<Shown>& shown() const { return shown_; }
    std::string CurrentAnimation() const;  // the highest track that shows something

private:
    friend class AnimationState;
    void SlotsChanged();

    std::shared_ptr<const SkeletonData> data_;
    Skin skin_;
    bool hasSkin_ = false;
    std::vector<SlotState> slots_;
    Color color_ = Color::White();
    std::vector<Shown> shown_;
    std::uint64_t slotsStamp_ = 0;
};

}  // namespace engine

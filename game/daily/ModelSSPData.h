#pragma once
// One season's progress on the pass: levels passed, points toward the next level, the claimed free,
// ad-paid free and gold rewards, the pass type and whether the intro was seen. Held by DataSeasonPass
// and shared with the screens that read it, so a change through the store is seen by every holder.
// The underscore setters save the record through the data model's season store. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/io/Json.h"

namespace game {

struct ModelSSPData {
    int ID = 0;
    int Level = 0;
    int Score = 0;
    std::vector<int> ClaimStateFree;
    std::vector<int> ClaimStateFreeAds;
    std::vector<int> ClaimStateGold;
    std::optional<std::string> Type;  // unset in a record made by a partial change: saved as null
    int ShowIntro = 0;

    int _ID() const { return ID; }
    int _Level() const { return Level; }
    int _Score() const { return Score; }
    const std::vector<int>& _ClaimStateFree() const { return ClaimStateFree; }
    const std::vector<int>& _ClaimStateFreeAds() const { return ClaimStateFreeAds; }
    const std::vector<int>& _ClaimStateGold() const { return ClaimStateGold; }
    const std::optional<std::string>& _Type() const { return Type; }
    int _ShowIntro() const { return ShowIntro; }
    void _ID(int v);
    void _Level(int v);
    void _Score(int v);
    void _ClaimStateFree(std::vector<int> v);
    void _ClaimStateFreeAds(std::vector<int> v);
    void _ClaimStateGold(std::vector<int> v);
    void _Type(std::string v);
    void _ShowIntro(int v);

    engine::OrderedJson ToObject() const;
    // Null for a value that is not a record of this shape.
    static std::shared_ptr<ModelSSPData> FromObject(const engine::OrderedJson& object);
    bool operator==(const ModelSSPData&) const = default;

private:
    void Save();
};

using SSPRecord = std::shared_ptr<ModelSSPData>;

}  // namespace game

#pragma once
// The tap scenes of the old generation: each tap point runs its scene's script, one row per point
// value, one cell per tap. A cell names the clip the tap plays and its bookkeeping (the counter
// raised, the old bar's flags, and the effects timed by the point's clip slots: hint, bar refresh,
// group clip, removal, end check). The five step scripts share one interpreter and differ only in
// their table.
//
// A cell is written as its clip name followed by tokens: "-" nothing counted, "cN" counter N,
// "hL/K" the hint of tap list L after slot K, "b/K" the bar refresh after slot K, "a/K" the group
// clip after slot K, "s+N" / "s-N" bar step flag N set or cleared, "d+N" / "d-N" bar done flag N set
// or cleared, "r/K" removal after slot K, "e/K" the end check with slot K.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/minigames/care/CareManager.h"

namespace game {

struct TapCell {
    std::string clip;
    int counter = 0;  // 1 .. 4, 0 none
    int hintList = 0, hintSlot = 0;
    int barSlot = 0, animSlot = 0, removeSlot = 0, endSlot = 0;  // 0 none
    std::vector<int> stepsOn, stepsOff;                          // isStep1 .. isStep4
    int doneOn = 0, doneOff = 0;                                 // cplstep1 .. cplstep3
};

struct TapRow {
    PointClick point;
    std::vector<TapCell> taps;  // two or three
};

// Nothing for notation it does not know.
std::optional<TapCell> ParseTapCell(std::string_view cell);
// The script of tap scene 1 .. 5; empty for any other.
const std::vector<TapRow>& TapScript(int scene);

// A tap point of the tap scenes; `scene` picks its script.
class TapPoint : public PointClickBase {
public:
    void Action() override;
    // Which tap the flags make the next one: 0 .. taps - 1.
    int Stage(int taps) const;

protected:
    virtual int Scene() const = 0;

private:
    engine::Routine IeRemove(float wait);
};

class ClickPointMiniGame final : public engine::ComponentOf<ClickPointMiniGame, TapPoint> {
public:
    const char* TypeName() const override { return "ClickPointMiniGame"; }

protected:
    int Scene() const override { return 1; }
};
class ClickPointMiniGame2 final : public engine::ComponentOf<ClickPointMiniGame2, TapPoint> {
public:
    const char* TypeName() const override { return "ClickPointMiniGame2"; }

protected:
    int Scene() const override { return 2; }
};
class ClickPointMiniGame3 final : public engine::ComponentOf<ClickPointMiniGame3, TapPoint> {
public:
    const char* TypeName() const override { return "ClickPointMiniGame3"; }

protected:
    int Scene() const override { return 3; }
};
class ClickPointMiniGame4 final : public engine::ComponentOf<ClickPointMiniGame4, TapPoint> {
public:
    const char* TypeName() const override { return "ClickPointMiniGame4"; }

protected:
    int Scene() const override { return 4; }
};
class ClickPointMiniGame5 final : public engine::ComponentOf<ClickPointMiniGame5, TapPoint> {
public:
    const char* TypeName() const override { return "ClickPointMiniGame5"; }

protected:
    int Scene() const override { return 5; }
};

}  // namespace game

/*
 * Turns taps on a care-scene point into effects by following a written script. Each scene has rows
 * keyed by point, and each row holds one text cell per tap; the cells are parsed on first use and
 * kept. On a tap, the point's own flags tell which stage it is at, and that stage's cell names the
 * clip to play and the changes to make. Counters and bar flags change at once, while hints, bar
 * refreshes, removal and the end check wait for the length of a named clip slot.
 */
#include "game/minigames/care/TapSequence.h"

#include <charconv>
#include <map>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"

namespace game {

namespace {
constexpr const char* kCategory = "MiniGame";
using P = PointClick;

struct Written {
    P point;
    std::vector<const char*> taps;
};

// The rows as written; parsed once into TapScript.
const std::map<int, std::vector<Written>>& Scripts() {
    // A cell is a clip name followed by keys, where K is the clip slot whose length is the delay.
    // Take "MN1P5S1 c1 h1/1 b/1 a/2 s+2 s-1 d+1": it plays MN1P5S1, adds one to stepComplete1,
    // hints list 1 after slot 1, refreshes the bar after slot 1, plays the bar's group clip after
    // slot 2, sets isStep2, clears isStep1 and sets cplstep1. The keys r/K and e/K remove the
    // point and start the end check.
    static const std::map<int, std::vector<Written>> scripts = {
        {1,
         {
             {P::POINT1, {"MN1P1S1 c1 h1/1 b/1 s+1", "MN1P1S2 c2 h1/2 b/2 r/2"}},
             {P::POINT2, {"MN1P2S1 c1 h1/1 b/1", "MN1P2S2 c2 h1/2 b/2 r/2"}},
             {P::POINT3, {"MN1P3S1 c1 h1/1 b/1", "MN1P3S2 c2 h1/2 b/2 r/2"}},
             {P::POINT4, {"MN1P4S1 c1 h1/1 b/1 s+1", "MN1P4S2 c2 h1/2 b/2 r/2"}},
             {P::POINT5,
              {"MN1P5S1 c1 h1/1 b/1 a/2 s+2 s-1 d+1", "MN1P5S2 c2 h3/2 b/2 a/2 s+3 s-1 s-2 d+2 r/2"}},
             {P::POINT6, {"MN1P6S1 c1 h3/1 b/1", "MN1P6S2 c2 h3/2 b/2 r/2"}},
             {P::POINT7, {"MN1P7S1 c1 h3/1 b/1", "MN1P7S2 c2 h3/2 b/2 r/2"}},
             {P::POINT8, {"MN1P8S1 c1 h3/1 b/1 a/1 s+2 s+4 s-1 s-3 d+1", "MN1P8S2 c2 h3/2 b/2 r/2 e/2"}},
             {P::POINT10, {"MN1P10S1 - h4/1 b/1", "MN1P10S1 c4 h4/2 b/2 r/2 e/2"}},
             {P::POINT11, {"MN1P11S1 c1 h1/1 b/1", "MN1P11S2 c2 h1/2 b/2 r/2"}},
             {P::POINT12, {"MN1P12S1 c1 h1/1 b/1 s+2 s-1", "MN1P12S2 c2 h3/2 b/2 s+3 s-1 s-2 r/2"}},
             {P::POINT13, {"MN1P13S1 - h3/1 b/1", "MN1P13S1 c3 h3/2 b/2 r/2"}},
             {P::POINT14, {"MN1P14S1 - h3/1 b/1", "MN1P14S1 c3 h3/2 b/2 r/2"}},
             {P::POINT15, {"MN1P15S1 - h3/1 b/1", "MN1P15S1 c3 h4/2 b/2 a/2 s+4 s-1 s-2 s-3 d+3 r/2"}},
             {P::POINT20, {"MN1P4S1 c1 h1/1 b/1 s+1", "MN1P4S2 c2 h2/2 b/2 r/2"}},
         }},
        {2,
         {
             {P::POINT1,
              {"Mn2P1S1 c1 h1/1 b/1 a/1 s+1 s+2 d+1", "Mn2P1S2 c2 h3/2 b/2 a/2 s+3 s-1 s-2 d+2 r/2"}},
             {P::POINT2, {"Mn2P2S1 - h3/1 b/1", "Mn2P2S2 c3 h3/2 b/2", "Mn2P2S3 c4 h3/2 b/2 r/2"}},
             {P::POINT3, {"Mn2P3S1 - h3/1 b/1", "Mn2P3S2 c3 h3/2 b/2", "Mn2P3S3 c4 h3/2 b/3 r/3"}},
             {P::POINT4,
              {"Mn2P4S1 - h3/1", "Mn2P4S2 c3 h3/2 b/2 a/2 s+4 s-1 s-2 s-3 d+3",
               "Mn2P4S3 c4 h3/3 b/3 s+4 s-1 s-2 s-3 r/3 e/3"}},
             {P::POINT5, {"Mn2P5S1 - h1/1", "Mn2P5S2 c1 h1/2 b/2", "Mn2P5S3 c2 h1/3 b/3 r/3"}},
             {P::POINT6, {"Mn2P6S1 - h1/1", "Mn2P6S2 c1 h1/2 b/2", "Mn2P6S3 c2 h1/3 b/3 r/3"}},
             {P::POINT7, {"Mn2P7S1 - h1/1", "Mn2P7S2 c1 h1/2 b/2", "Mn2P7S3 c2 h1/3 b/3 r/3"}},
             {P::POINT8,
              {"Mn2P8S1 - h1/1", "Mn2P8S2 c1 h1/2 b/2 a/2 s+2 s-1 d-1", "Mn2P8S3 c2 h1/3 b/3 r/3 e/3"}},
             {P::POINT9, {"Mn2P9S1 c1 h1/1 b/1", "Mn2P9S2 c2 h1/2 b/2 s+2 s-1 r/2"}},
             {P::POINT10, {"Mn2P10S1 c1 h1/1 b/1", "Mn2P10S2 c2 h1/2 b/2 r/2"}},
             {P::POINT11, {"Mn2P11S1 c1 h1/1 b/1", "Mn2P11S2 c2 h1/2 b/2 r/2"}},
             {P::POINT12, {"Mn2P12S1 c1 h1/1 b/2", "Mn2P12S2 c2 h1/2 b/2 r/2"}},
             {P::POINT13, {"Mn2P13S1 c1 h1/1 b/1 a/1 s+2 s-1 d+1", "Mn2P13S2 c2 h1/2 b/2 r/2 e/2"}},
             {P::POINT14, {"Mn2P14S1 c1 h1/1 b/1", "Mn2P14S1 c1 h1/1 b/1 r/1"}},
             {P::POINT15, {"Mn2P15S1 c1 h1/1 b/1", "Mn2P15S1 c1 h2/1 b/1 a/1 s+2 s-1 d+1 r/1"}},
             {P::POINT16, {"Mn2P16S1 c2 h2/1 b/1 a/1 s+3 s-1 s-2 d+2", "Mn2P16S2 c3 h2/2 b/2 r/2 e/2"}},
         }},
        {3,
         {
             {P::POINT1, {"MN3P1S1 c1 h1/1 b/1 s+1", "MN3P1S2 c2 h1/2 b/2 r/2"}},
             {P::POINT2, {"MN3P2S1 c1 h1/1 b/1", "MN3P2S2 c2 h1/2 b/2 r/2"}},
             {P::POINT3, {"MN3P3S1 c1 h1/1 b/1", "MN3P3S2 c2 h1/2 b/2 r/2"}},
             {P::POINT4, {"MN3P4S1 c1 h1/1 b/1 a/1 s+2 s-1 d+1", "MN3P4S2 c2 h1/2 b/2 r/2 e/2"}},
             {P::POINT5, {"MN3P5S1 c1 h1/1 b/1 s+1", "MN3P5S1 c1 h1/1 b/1 s+1 r/1"}},
             {P::POINT6, {"Mn2P6S2 c1 h1/1 b/1", "MN3P6S1 c1 h1/1 b/1 r/1"}},
             {P::POINT7, {"Mn2P7S2 c1 b/2", "MN3P7S1 c1 h1/1 b/1 r/1"}},
             {P::POINT8, {"Mn2P8S1 c1 b/1", "MN3P8S1 c1 h1/1 b/1 r/1 e/1"}},
             {P::POINT9, {"MN3P9S1 c1 b/1", "MN3P9S1 c1 h1/1 b/1 s+1 r/1"}},
             {P::POINT10, {"MN3P10S1 c1 h1/1 b/1", "MN3P10S1 c1 h1/1 b/1 r/1"}},
             {P::POINT11, {"MN3P11S1 c1", "MN3P11S1 c1 h2/1 b/1 a/1 s+2 s-1 d+1 r/1"}},
             {P::POINT12, {"MN3P12S1 c2 h2/1 b/2 s+3 s-1 s-2 d+2", "MN3P12S2 c3 h1/2 b/2 r/2 e/2"}},
         }},
        {4,
         {
             {P::POINT1, {"MN4P1S1 c1 h1/1 b/1 s+1", "MN4P1S2 c2 h1/2 b/2 r/2"}},
             {P::POINT2, {"MN4P2S1 c1 h1/1 b/1", "MN4P2S2 c2 h1/2 b/2 r/2"}},
             {P::POINT3,
              {"MN4P3S1 c1 h1/1 b/1 a/1 s+2 s-1 d+1", "MN4P3S2 c2 h2/2 b/2 a/2 s+3 s-1 s-2 d+2 r/2"}},
             {P::POINT4, {"MN4P4S1 c3 h2/1 b/1", "MN4P4S2 c4 h2/2 b/2 r/2"}},
             {P::POINT5, {"MN4P5S1 c3 h2/1 b/1 s+1", "MN4P5S2 c4 h2/2 b/2 s+1 r/2"}},
             {P::POINT6, {"MN4P6S1 c3 h2/1 b/1 a/1 s+4 s-1 s-2 s-3 d+3", "MN4P6S2 c4 h2/2 b/2 r/2 e/2"}},
             {P::POINT7, {"Mn2P7S2 c1 b/2", "MN4P7S1 c1 h1/1 b/1 r/1 e/1"}},
         }},
        {5,
         {
             {P::POINT1, {"MN4P1S1 c1 h1/1 b/1 s+1", "MN4P1S2 c2 h1/2 b/2 r/2"}},
             {P::POINT2, {"MN4P2S1 c1 h1/1 b/1", "MN4P2S2 c2 h1/2 b/2 r/2"}},
             {P::POINT3, {"MN4P3S1 c1 h1/1 b/2 s+2 s-1", "MN4P3S2 c2 h2/2 b/2 s+3 s-1 s-2 r/2"}},
             {P::POINT4, {"MN4P4S1 c3 h2/1 b/1", "MN4P4S2 c4 h2/2 b/2 r/2"}},
             {P::POINT5, {"MN4P5S1 c3 h2/2 b/2 s+1", "MN4P5S2 c4 h2/2 b/2 s+1 r/2"}},
             {P::POINT6, {"MN4P6S1 c3 h2/1 b/1 s+4 s-1 s-2 s-3", "MN4P6S2 c4 h2/2 b/2 r/2 e/2"}},
             {P::POINT7, {"Mn2P7S2 c1 b/2", "MN4P7S1 c1 h1/1 b/1 r/1 e/1"}},
         }},
    };
    return scripts;
}

// The whole text must be a number: "2" passes, while "2x" and empty text fail. A minus sign is
// accepted and out may be written even on failure, so callers check the range and the result.
bool Number(std::string_view text, int& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc() && end == text.data() + text.size();
}

// "/K" after a one-letter key.
bool SlotOf(std::string_view token, int& slot) {
    // The size test comes first so that token[1] exists. "b/2" gives 2, while "b/" and "b/5" are
    // refused.
    return token.size() >= 3 && token[1] == '/' && Number(token.substr(2), slot) && slot >= 1 && slot <= 4;
}
}  // namespace

// Splits on spaces and takes the first word as the clip, whatever it looks like. An unknown key, a
// number out of range or a cell without a clip rejects the whole cell, so a typing slip cannot
// pass as a tap with one effect fewer.
std::optional<TapCell> ParseTapCell(std::string_view cell) {
    TapCell out;
    size_t at = 0;
    bool first = true;
    while (at < cell.size()) {
        const size_t space = cell.find(' ', at);
        const std::string_view token = cell.substr(at, space == std::string_view::npos ? space : space - at);
        at = space == std::string_view::npos ? cell.size() : space + 1;
        if (token.empty()) continue;
        if (first) {
            out.clip = std::string(token);
            first = false;
            continue;
        }
        int n = 0;
        const char key = token[0];
        // A lone dash stands where the counter key would be and leaves the counter unset, so that
        // tap adds no progress.
        if (token == "-") continue;
        if (key == 'c' && Number(token.substr(1), n) && n >= 1 && n <= 4) {
            out.counter = n;
        } else if (key == 'h') {
            // The list number sits between the key and the slash: "h3/2" has its slash at index 2
            // and gives list 3, slot 2. Lists run to 5 but slots only to 4.
            const size_t slash = token.find('/');
            if (slash == std::string_view::npos || !Number(token.substr(1, slash - 1), out.hintList) ||
                !Number(token.substr(slash + 1), out.hintSlot) || out.hintList < 1 || out.hintList > 5 ||
                out.hintSlot < 1 || out.hintSlot > 4)
                return std::nullopt;
        } else if (key == 'b' && SlotOf(token, n)) {
            out.barSlot = n;
        } else if (key == 'a' && SlotOf(token, n)) {
            out.animSlot = n;
        } else if (key == 'r' && SlotOf(token, n)) {
            out.removeSlot = n;
        } else if (key == 'e' && SlotOf(token, n)) {
            out.endSlot = n;
        } else if ((key == 's' || key == 'd') && token.size() >= 3 && (token[1] == '+' || token[1] == '-') &&
                   Number(token.substr(2), n) && n >= 1 && n <= (key == 's' ? 4 : 3)) {
            // An s key may appear several times and each number is collected, whereas a repeated d
            // key of the same sign overwrites the earlier one. The limit is 4 for s and 3 for d,
            // matching the arrays of bar flags that Action indexes with them.
            if (key == 's')
                (token[1] == '+' ? out.stepsOn : out.stepsOff).push_back(n);
            else
                (token[1] == '+' ? out.doneOn : out.doneOff) = n;
        } else {
            return std::nullopt;
        }
    }
    if (out.clip.empty()) return std::nullopt;
    return out;
}

const std::vector<TapRow>& TapScript(int scene) {
    // Built on the first call and never changed after, so references to its rows stay valid for
    // callers.
    static const std::map<int, std::vector<TapRow>> parsed = [] {
        std::map<int, std::vector<TapRow>> out;
        for (const auto& [number, rows] : Scripts())
            for (const Written& row : rows) {
                TapRow made{row.point, {}};
                for (const char* cell : row.taps) {
                    std::optional<TapCell> tap = ParseTapCell(cell);
                    if (!tap) ENGINE_LOG_ERROR(kCategory, "tap scene {}: unreadable cell '{}'", number, cell);
                    // An unreadable cell still takes its place as a blank one. Dropping it would
                    // shorten the row, and Stage would then map the remaining taps to the wrong
                    // cells.
                    made.taps.push_back(tap.value_or(TapCell{}));
                }
                out[number].push_back(std::move(made));
            }
        return out;
    }();
    static const std::vector<TapRow> none;
    const auto found = parsed.find(scene);
    return found == parsed.end() ? none : found->second;
}

// Derives the index of the current tap from the point's flags, before Action changes them. With
// three taps: nothing set gives 0, isStep1 gives 1, isClear gives 2. With two taps: 0 until
// isClear is set, then 1. A single tap always gives 0.
int TapPoint::Stage(int taps) const {
    if (taps == 3 && !isStep1) return 0;
    if (!isClear) return taps == 3 ? 1 : 0;
    return taps - 1;
}

void TapPoint::Action() {
    PointClickBase::Action();
    const std::vector<TapRow>& script = TapScript(Scene());
    const TapRow* row = nullptr;
    // The scan does not stop at a match, so the last row for a point would win. A point with no
    // row, such as POINT9 in scene 1, only makes the tap sound.
    for (const TapRow& r : script)
        if (r.point == pointClick) row = &r;
    if (!row || row->taps.empty()) return;
    const int taps = static_cast<int>(row->taps.size());
    const int stage = Stage(taps);
    // Three taps set isStep1, isClear and isComplete in turn; two taps set isClear and then
    // isComplete. The hint hand goes by the last two flags, so they must be up to date before Hint
    // is called below. This isStep1 belongs to the point and is separate from the bar's flag of
    // the same name.
    if (taps == 3 && stage == 0)
        isStep1 = true;
    else if (stage == taps - 1)
        isComplete = true;
    else
        isClear = true;
    const TapCell& cell = row->taps[stage];
    if (animStep1) animStep1->Play(cell.clip);
    // Locks the point until the manager's hint hand reaches it again, so quick repeated taps
    // cannot run through several stages during one clip.
    if (btnClick) btnClick->SetInteractable(false);

    MiniGameManager* manager = MiniGameManager::Instance();
    TopbarMiniGameOld* bar = TopbarMiniGameOld::Instance();
    if (manager) {
        int* counters[] = {&manager->stepComplete1, &manager->stepComplete2, &manager->stepComplete3,
                           &manager->stepComplete4};
        if (cell.counter >= 1) ++*counters[cell.counter - 1];
    }
    if (bar) {
        bool* steps[] = {&bar->isStep1, &bar->isStep2, &bar->isStep3, &bar->isStep4};
        bool* done[] = {&bar->cplstep1, &bar->cplstep2, &bar->cplstep3};
        // Flags switch at once although the bar repaints later: the delayed calls below read them
        // when their wait is over. Switching off comes second, so a number listed both ways would
        // end up off.
        for (int n : cell.stepsOn) *steps[n - 1] = true;
        for (int n : cell.stepsOff) *steps[n - 1] = false;
        if (cell.doneOn) *done[cell.doneOn - 1] = true;
        if (cell.doneOff) *done[cell.doneOff - 1] = false;
        if (cell.barSlot) bar->DeLayUpdate(Slot(cell.barSlot));
        if (cell.animSlot) bar->DeLayanim(Slot(cell.animSlot));
    }
    if (manager && cell.hintList) manager->Hint(cell.hintList, Slot(cell.hintSlot));
    if (cell.removeSlot) StartRoutine(IeRemove(Slot(cell.removeSlot)));
    // Comes after the counter was raised, because CheckEndGame adds up the counters immediately.
    // Its routine belongs to the manager, so it goes on even when the same cell, such as one with
    // r/2 and e/2, removes this point.
    if (manager && cell.endSlot) manager->CheckEndGame(Slot(cell.endSlot));
}

engine::Routine TapPoint::IeRemove(float wait) {
    // The wait lets the clip finish before the object goes. No further wait follows, as the
    // routine belongs to the object being switched off and destroyed.
    co_await engine::WaitForSeconds(wait);
    gameObject()->SetActive(false);
    engine::Destroy(gameObject());
}

namespace {
template <class T>
void RegisterTap(const char* name) {
    engine::TypeRegistry::Register<T>(name).template Base<PointClickBase>();
}

const bool kRegistered = [] {
    // Has to come first: each registration below names PointClickBase as its base, and this file's
    // initialiser may run before the one that registers the manager.
    RegisterPointClickBase();
    RegisterTap<ClickPointMiniGame>("ClickPointMiniGame");
    RegisterTap<ClickPointMiniGame2>("ClickPointMiniGame2");
    RegisterTap<ClickPointMiniGame3>("ClickPointMiniGame3");
    RegisterTap<ClickPointMiniGame4>("ClickPointMiniGame4");
    RegisterTap<ClickPointMiniGame5>("ClickPointMiniGame5");
    return true;
}();
}  // namespace

}  // namespace game

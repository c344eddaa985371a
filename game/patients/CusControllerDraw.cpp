// The spawner's pre-draw of a batch (order counts, sicknesses, types) and the order-group draw.
#include <algorithm>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/io/Random.h"
#include "game/core/GameSetting.h"
#include "game/patients/CusController.h"
#include "game/tutorial/TutorialManage.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr const char* kCategory = "CusController";

// An index past the end reads as 0, so a table shorter than its callers expect counts as having no
// patients there instead of reading out of bounds.
int At(const std::vector<int>& values, std::size_t i) { return i < values.size() ? values[i] : 0; }

int DoctorsOf(int kind) { return GameData::GetDataDoctor(kind).numDoctor; }

// Draws without replacement: the value is copied out before the erase, and the entries behind it
// move up one place. The index must be below the list's size; callers draw it from a list they
// know is not empty.
template <class T>
T TakeAt(std::vector<T>& list, std::size_t i) {
    T value = list[i];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return value;
}

}  // namespace

// Builds the pool that RandomSick draws from. A kind with one doctor goes in once and a kind with
// two or more goes in twice, so it comes up more often. Doctor counts of 1, 0, 3, 0, 0 for kinds 1
// to 5 give {1, 3, 3}.
void CusController::LoadLevelUnlockItem() {
    GameSetting::Lst_Sick.clear();
    for (int kind = 1; kind <= 5; ++kind) {
        const int doctors = DoctorsOf(kind);
        if (doctors >= 1) GameSetting::Lst_Sick.push_back(kind);
        if (doctors >= 2) GameSetting::Lst_Sick.push_back(kind);
    }
}

// Prepares a batch in a fixed order: RandomList must come before RandomSick, which draws
// sicknesses until it has as many as there are order counts. The type lists and group lists are
// appended to, so entries still left in them stay in front.
void CusController::RandomListCus() {
    // The clamp to 0 comes before the cast, because a negative count cast to std::size_t would ask
    // for a huge insert.
    Lst_Sick.insert(Lst_Sick.end(), static_cast<std::size_t>(std::max(0, At(GameSetting::TypeCus, 0))), 0);
    Lst_Check.insert(Lst_Check.end(), static_cast<std::size_t>(std::max(0, At(GameSetting::TypeCus, 1))), 1);
    Lst_SOS.insert(Lst_SOS.end(), static_cast<std::size_t>(std::max(0, At(GameSetting::TypeCus, 2))), 2);
    RandomList();
    RandomSick();
    Lst_ALLTypeCus = {};
    ListIDOrder_Default = GameSetting::List_ID_Order;
    AddTypeCus(GameSetting::Check, 0);
    // Counts left over from earlier draws are kept; the table is copied in only when there are
    // none at all.
    if (listNumOrder.empty()) listNumOrder = GameSetting::NumOrder;
    AppendGroupIds(GameSetting::List_ID_Order);
}

// Gives each patient a number of orders. The index into `caps` is that number and the value is how
// many patients may get it. With AllCus 10 and CusOrder {5, 2, 1}, caps is {2, 5, 2, 1}: two
// patients with 0 orders, five with 1, two with 2 and one with 3.
void CusController::RandomList() {
    const std::vector<int>& orders = GameSetting::CusOrder;
    std::vector<int> caps{GameSetting::AllCus - (At(orders, 0) + At(orders, 1) + At(orders, 2)),
                          At(orders, 0)};
    if (At(orders, 1) > 0) caps.push_back(At(orders, 1));
    if (At(orders, 2) > 0) caps.push_back(At(orders, 2));
    int counts[4] = {0, 0, 0, 0};
    // The first patient of an empty list gets one order without a draw, and it is counted against
    // the cap for 1. The loop below starts at patient 1 for that reason.
    if (Lst_AllNumCusOrder.empty()) {
        Lst_AllNumCusOrder.push_back(1);
        counts[1] += 1;
    }
    const bool tutorialLevel = GameSetting::Level == 11 && !TutorialManage::HasTutorial("GamePlay111-1");
    for (int patient = 1; patient < GameSetting::AllCus; ++patient) {
        if (tutorialLevel) {
            Lst_AllNumCusOrder.push_back(1);
            counts[1] += 1;
            continue;
        }
        std::vector<int> candidates;
        // The draw is even among the numbers that still have room, not weighted by how much room
        // each one has.
        for (int position = 0; position < static_cast<int>(caps.size()); ++position)
            if (counts[position] < caps[position]) candidates.push_back(position);
        // Validated tables always leave room; a table that does not gets one-order patients.
        const int position = candidates.empty()
                                 ? 1
                                 : candidates[engine::Random::Range(0, static_cast<int>(candidates.size()))];
        Lst_AllNumCusOrder.push_back(position);
        counts[position] += 1;
    }
}

// Keeps sicknesses from bunching up. With one doctor a kind may not directly follow itself; with
// two or more it may not already fill two of the last three places. After {2, 4, 2}, kind 2 is
// rejected even with two doctors, while kind 4 with two doctors is allowed.
bool CusController::RejectSick(int kind) const {
    const int doctors = DoctorsOf(kind);
    if (Lst_AllSick.empty()) return false;
    if (doctors == 1) return kind == Lst_AllSick.back();
    if (doctors >= 2) {
        // With fewer than three sicknesses drawn, the window is the whole list.
        const std::size_t from = Lst_AllSick.size() >= 3 ? Lst_AllSick.size() - 3 : 0;
        return std::count(Lst_AllSick.begin() + static_cast<std::ptrdiff_t>(from), Lst_AllSick.end(), kind) >=
               2;
    }
    return false;
}

// Draws from a copy of the pool without putting entries back, and refills the copy once it is
// empty, so the kinds come up in proportion to the pool. The last sickness is kept in idSickLast
// for the start of the next batch.
void CusController::RandomSick() {
    Lst_IDSick = GameSetting::Lst_Sick;
    if (Lst_IDSick.empty()) {
        engine::Log::Error(kCategory, "no doctor is owned: every patient gets sickness 1");
        Lst_AllSick.resize(Lst_AllNumCusOrder.size(), 1);
        idSickLast = 1;
        return;
    }
    while (Lst_AllSick.size() < Lst_AllNumCusOrder.size()) {
        // A pool of two entries takes turns instead of being drawn: {1, 3} gives 1, 3, 1, 3 or the
        // reverse, depending on the first random pick. If both entries are the same kind, nothing
        // differs and that kind repeats.
        if (GameSetting::Lst_Sick.size() == 2) {
            if (Lst_AllSick.empty()) {
                Lst_AllSick.push_back(Lst_IDSick[engine::Random::Range(0, 2)]);
                continue;
            }
            const int previous = Lst_AllSick.back();
            auto differs =
                std::find_if(Lst_IDSick.begin(), Lst_IDSick.end(), [&](int k) { return k != previous; });
            Lst_AllSick.push_back(differs != Lst_IDSick.end() ? *differs : Lst_IDSick.front());
            continue;
        }
        std::vector<std::size_t> candidates;
        for (std::size_t i = 0; i < Lst_IDSick.size(); ++i) {
            // The first patient has no predecessor in this list, so it is compared with the last
            // sickness of the previous batch.
            const bool rejected =
                Lst_AllSick.empty() ? Lst_IDSick[i] == idSickLast : RejectSick(Lst_IDSick[i]);
            if (!rejected) candidates.push_back(i);
        }
        // When the rules reject every entry left, any entry is taken so the batch completes.
        if (candidates.empty())
            for (std::size_t i = 0; i < Lst_IDSick.size(); ++i) candidates.push_back(i);
        const std::size_t pick = candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
        Lst_AllSick.push_back(TakeAt(Lst_IDSick, pick));
        // Refilling right after the last entry is taken keeps the copy non-empty, so the next pass
        // has at least one candidate to draw.
        if (Lst_IDSick.empty()) Lst_IDSick = GameSetting::Lst_Sick;
    }
    if (!Lst_AllSick.empty()) idSickLast = Lst_AllSick.back();
}

// Mixes the types 0 and 1 into one sequence. `numTypeCus` counts the 0s since the last 1, and on a
// roll of 1 the first entry of ListCusWays is the gap wanted before another 1. With AllCus 5,
// Check 2, a gap of 2 and only rolls of 1, the result is 1, 0, 0, 1, 0.
void CusController::AddTypeCus(int numCheck, int numTypeCus) {
    int sick = GameSetting::AllCus - GameSetting::Check;
    const float wave = ListCusWays.empty() ? 0.f : ListCusWays[0];
    while (sick > 0 || numCheck > 0) {
        const int r = engine::Random::Range(0, 2);
        if (r == 0) {
            // With no 0s left this roll places nothing and the loop rolls again; a roll of 1 then
            // places one of the remaining 1s.
            if (sick <= 0) continue;
            Lst_ALLTypeCus.push_back(0);
            sick -= 1;
            numTypeCus += 1;
        } else if (numCheck < 1) {
            if (sick < 1) break;
            Lst_ALLTypeCus.push_back(0);
            sick -= 1;
            if (numTypeCus > 0) numTypeCus += 1;
        } else if (Lst_ALLTypeCus.empty() || wave <= static_cast<float>(numTypeCus) || sick <= 0) {
            Lst_ALLTypeCus.push_back(1);
            numTypeCus = 0;
            numCheck -= 1;
        } else {
            Lst_ALLTypeCus.push_back(0);
            sick -= 1;
            numTypeCus += 1;
        }
    }
}

// Sorts ids into the three group lists by range: 15 goes to ListOrder1, 204 to ListOrder2 and 305
// to ListOrder3. The ids 200 and 300 fall between the ranges and go to none.
void CusController::AppendGroupIds(const std::vector<int>& ids) {
    for (int id : ids) {
        if (id <= 199)
            ListOrder1.push_back(id);
        else if (id >= 201 && id <= 299)
            ListOrder2.push_back(id);
        else if (id > 300)
            ListOrder3.push_back(id);
    }
}

// Draws a group first and then an id from it. listNumOrder holds how many draws each group has
// left: with NumOrder {3, 1, 0}, four calls take three ids from group 1 and one from group 2 in
// random order, then the counts start over. 0 means that no order was drawn.
int CusController::RandomOrder() {
    if (listNumOrder.empty()) listNumOrder = GameSetting::NumOrder;
    if (std::all_of(listNumOrder.begin(), listNumOrder.end(), [](int n) { return n == 0; }))
        listNumOrder = GameSetting::NumOrder;
    std::vector<std::size_t> groups;
    for (std::size_t g = 0; g < listNumOrder.size(); ++g)
        if (listNumOrder[g] != 0) groups.push_back(g);
    if (groups.empty()) {
        engine::Log::Error(kCategory, "NumOrder has no count above 0: no order is drawn");
        return 0;
    }
    const std::size_t g =
        groups[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(groups.size())))];
    std::vector<int>* list = g == 0 ? &ListOrder1 : g == 1 ? &ListOrder2 : g == 2 ? &ListOrder3 : nullptr;
    // The count is spent before the list is checked, so a group that yields no id still runs down
    // instead of being picked forever.
    listNumOrder[g] -= 1;
    if (!list) return 0;
    // AppendGroupIds fills all three lists at once, so the lists are saved and cleared first;
    // without that, the two other groups would collect duplicates.
    if (list->empty()) {
        std::vector<int> saved1 = ListOrder1, saved2 = ListOrder2, saved3 = ListOrder3;
        ListOrder1.clear();
        ListOrder2.clear();
        ListOrder3.clear();
        AppendGroupIds(GameSetting::List_ID_Order);
        // Only the empty group is refilled; the others keep what they had left.
        if (g != 0) ListOrder1 = saved1;
        if (g != 1) ListOrder2 = saved2;
        if (g != 2) ListOrder3 = saved3;
    }
    if (list->empty()) {
        engine::Log::Error(kCategory,
                           "order group " + std::to_string(g + 1) + " has no ids: no order is drawn");
        return 0;
    }
    // The id is removed, so it does not come up again until its group is refilled, unless the list
    // holds it more than once.
    return TakeAt(*list, static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(list->size()))));
}

// An id that is not in the list gives 0, the same answer as for the first id, so callers cannot
// tell the two apart.
int CusController::GetIndexIDOrder(int id) const {
    const auto& ids = GameSetting::List_ID_Order;
    auto it = std::find(ids.begin(), ids.end(), id);
    return it == ids.end() ? 0 : static_cast<int>(it - ids.begin());
}

}  // namespace game

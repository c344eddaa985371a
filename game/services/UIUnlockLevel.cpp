/*
 * Rewrites the save so that it stands at a chosen level. UnlockLevel takes the typed text through
 * Check and only then calls Jump, which does not test its numbers again. Jump works on shared
 * state, the DataManager singleton and GameSetting's statics, and its order matters: decorations
 * go to the hospital that is current before the jump, because unlocking hospitals afterwards may
 * change which one is current.
 */
#include "game/services/UIUnlockLevel.h"

#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/ConnectDB.h"
#include "game/core/GameSetting.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/popups/UIController.h"
#include "game/services/CheatQAActions.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

DataWorldmap& WorldOne(DataManager& data) { return data.GetDataWorldmap(1); }

// With third false the third star is left as it is, not cleared.
void CompleteStars(DataManager& data, int hospital, bool third) {
    DataHospital& store = data.GetDataHospital(hospital);
    store.CompleteStar1(1);
    store.CompleteStar2(1);
    if (third) store.CompleteStar3(1);
}

void AddDoctors(int level) {
    // Doctors are numbered 1 to 5 but the info table is keyed 0 to 4; a doctor without a row is
    // skipped.
    for (int doctor = 1; doctor <= 5; ++doctor) {
        const auto row = GameSetting::_LoadInfoDoctor.find(doctor - 1);
        if (row == GameSetting::_LoadInfoDoctor.end()) continue;
        // The comparison is strict: a doctor with Lv_UnlockBs 20 is not added by a jump to 20, but
        // is by a jump to 21.
        if (row->second.Lv_UnlockBs < level && GameData::GetDataDoctor(doctor).numDoctor == 0)
            GameData::SetDataDoctor(doctor, 1);
        if (row->second.LevelUnlockBs < level && GameData::GetDataDoctor(doctor).numDoctor == 1)
            GameData::SetDataDoctor(doctor, 1);
    }
}

void UnlockDecorations(DataManager& data, int level) {
    DataHospital& store = data.GetDataHospital(GameSetting::IDHospital());
    DataWorldmap& world = WorldOne(data);
    for (const auto& [id, row] : ConnectDB::dictDecorate) {
        ModelDecorateData record = store.dataDecorate.GetDecorateData(row.ID);
        // Records already unlocked are passed over before any totals change, so a second jump does
        // not charge for them again.
        if (record.Unlock == 1) continue;
        // This ends the whole pass, so it relies on the rows coming in rising LevelUnlock order; a
        // lower row after a higher one would not be reached.
        if (row.LevelUnlock > level) break;
        record.id = row.ID;
        record.Unlock = 1;
        store.dataDecorate.SetData(record);
        // Each new decoration costs its Star value in cards and adds one star to the hospital:
        // with 20 cards and a Star of 3, 17 cards remain.
        world.TotalCard(world.TotalCard() - row.Star);
        store.TotalStars(store.TotalStars() + 1);
    }
}

void UnlockHospitals(DataManager& data, int level) {
    // The last level of each hospital, 1 to 7. Its final entry has to agree with kLastLevel, which
    // bounds what Check accepts.
    static constexpr int kEnds[] = {40, 100, 160, 220, 280, 340, 400};
    for (int h = 0; h < 7; ++h)
        if (level == kEnds[h]) {
            // Standing exactly on a last level gives that hospital two stars and moves nobody on:
            // level 100 completes stars 1 and 2 of hospital 2.
            CompleteStars(data, h + 1, false);
            return;
        }
    // Searching from the top finds the highest hospital passed. Level 150 fails against 160,
    // passes 100 and so opens hospital 3.
    for (int h = 6; h >= 1; --h)
        if (level > kEnds[h - 1]) {
            UIUnlockLevel::SetDataUnlock(h + 1);
            return;
        }
    // Reached only by levels below 40, which belong to the first hospital.
    data.GetDataWorldmap(GameSetting::IDWorldMap).HospitalUnlocked(1);
}

}  // namespace

std::optional<int> UIUnlockLevel::ParseWhole(const std::string& text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // Conversion stops at the first character that does not fit, so "12a" yields 12 but leaves at
    // short of the end and is refused. Spaces, a plus sign and numbers too large for int are
    // refused too.
    if (text.empty() || error != std::errc() || at != end) return std::nullopt;
    return value;
}

std::string UIUnlockLevel::Check(const std::string& level, const std::string& map) {
    const std::optional<int> target = ParseWhole(level);
    if (!target || *target < 1 || *target > kLastLevel)
        return "Level must be a whole number from 1 to " + std::to_string(kLastLevel);
    // Zero and negative map numbers pass; Jump then leaves decorations and hospitals alone.
    if (!ParseWhole(map)) return "Map must be a whole number";
    return {};
}

// Makes idHos the current hospital and gives all three stars to the one just before it, so idHos
// must be at least 2. Opening hospital 4 completes hospital 3 and does not touch 1 or 2.
void UIUnlockLevel::SetDataUnlock(int idHos) {
    DataManager* data = DataManager::Instance();
    if (!data) return;
    data->GetDataWorldmap(GameSetting::IDWorldMap).HospitalUnlocked(idHos);
    GameSetting::IDHospital(idHos);
    CompleteStars(*data, idHos - 1, true);
}

void UIUnlockLevel::Jump(int level, int map) {
    DataManager* data = DataManager::Instance();
    if (!data) return;
    DataWorldmap& world = WorldOne(*data);
    const int current = GameData::OnGetLevel();
    // Going up pays one card per level skipped, so 30 to 50 adds 20; going down takes none back.
    // The old level has to be read before world.Level is set.
    if (current < level) world.TotalCard(world.TotalCard() + level - current);
    world.Level(level);
    AddDoctors(level);
    if (GameSetting::IDWorldMap == 1) {
        DataCurrency& currency = data->m_DataCurrency();
        currency.TotalLevelNormal(level);
        // Summed after the normal total is set, so it counts the new level: 50 normal and 12
        // endless make 62.
        currency.TotalPoint(currency.TotalLevelNormal() + currency.TotalLevelEndLess());
    }
    if (map > 0) {
        UnlockDecorations(*data, level);
        UnlockHospitals(*data, level);
    }
    if (MapButtonController* hud = MapButtonController::Instance(); hud && hud->isActiveAndEnabled())
        if (engine::Text* text = hud->txtLevel.Get()) text->SetText(std::to_string(level));
    if (UIController* ui = UIController::Instance(); ui && !GameSetting::CurrentSceneMap.empty())
        ui->CreatLoadingScene(GameSetting::CurrentSceneMap);
    CheatQAActions::UnlockAllPatients();
}

void UIUnlockLevel::UnlockLevel() {
    const std::string level = txtLevel ? txtLevel->text() : std::string();
    const std::string map = txtMap ? txtMap->text() : std::string();
    const std::string why = Check(level, map);
    // Set on success as well, since the empty text wipes an earlier error.
    if (engine::Text* error = txtError.Get()) error->SetText(why);
    if (!why.empty()) return;
    // Check has already parsed both texts, so neither optional can be empty here.
    Jump(*ParseWhole(level), *ParseWhole(map));
    OnClose();
}

void UIUnlockLevel::OnClose() { engine::Destroy(gameObject()); }

void UIUnlockLevel::OnEnable() {
    if (auto* b = btnUnlock.Get()) b->onClick.Connect([this] { UnlockLevel(); });
    if (auto* b = btnClose.Get()) b->onClick.Connect([this] { OnClose(); });
}

void UIUnlockLevel::OnDisable() {
    // Clearing the handlers keeps a later OnEnable from adding a second set, which would run one
    // click twice.
    for (auto* b : {btnUnlock.Get(), btnClose.Get()})
        if (b) b->onClick.Clear();
}

namespace {
const bool kRegistered = [] {
    using U = UIUnlockLevel;
    engine::TypeRegistry::Register<U>("UIUnlockLevel")
        .Field("txtLevel", &U::txtLevel)
        .Field("txtMap", &U::txtMap)
        .Field("btnUnlock", &U::btnUnlock)
        .Field("btnClose", &U::btnClose)
        .Field("txtError", &U::txtError);
    return true;
}();
}  // namespace

}  // namespace game

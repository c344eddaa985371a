/*
 * Shows decoration items and turns a tap on one into the choice of its option. Init copies a row
 * of the sorted list and Draw works out the item's state from the player's level, cards and unlock
 * data; ClickChooseDecor then acts on the values Draw stored, not on fresh ones. With enough
 * cards, ChooseWithCards clears the screen, moves a marker to the parsed position and lets the
 * camera's zoom start the choice. An item ignores taps until Init has run.
 */
#include "game/daily/ConstructionItemController.h"

#include <charconv>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "game/audio/Sound.h"
#include "game/core/GameSetting.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/daily/AchievementController.h"
#include "game/data/DataManager.h"
#include "game/popups/UIController.h"
#include "game/startup/DownloadBundle.h"
#include "game/upgrade/CameraController.h"
#include "game/upgrade/DecorateController.h"
#include "game/upgrade/DecorateManager.h"
#include "game/upgrade/DecorateSupport.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

constexpr int kLastBuiltInHospital = 3;
constexpr float kBuiltScale = 1.2f;
const engine::Vec3 kIconRaised{0, 45, 0};

// Starts the option choice once the camera is on the decoration.
void StartChoice(int id, int star, int options) {
    if (DecorateController* decor = DecorateController::Instance())
        decor->InitDecor(id, star, options, nullptr);
}

}  // namespace

// Cuts off one part per pass and gives up at the first that does not fit. "1.5, 2,-3" gives 1.5, 2
// and -3; "1,2" fails at the second part and "1,2,3,4" at the third.
std::optional<engine::Vec3> ConstructionItemController::ParsePosition(const std::string& text) {
    float v[3] = {0, 0, 0};
    std::string_view rest = text;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = rest.find(',');
        // The first two parts must be followed by a comma and the third must not, so one
        // comparison catches both too few and too many.
        if ((i < 2) == (comma == std::string_view::npos)) return std::nullopt;  // not three parts
        std::string_view part = rest.substr(0, comma);
        while (!part.empty() && part.front() == ' ') part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ') part.remove_suffix(1);
        // from_chars ignores the locale, so decimal commas on a device do not matter. It accepts
        // no leading spaces, hence the trimming, and stops quietly at a foreign character, hence
        // the test of end: "12a" is refused.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), v[i]);
        if (part.empty() || error != std::errc{} || end != part.data() + part.size()) return std::nullopt;
        if (comma != std::string_view::npos) rest.remove_prefix(comma + 1);
    }
    return engine::Vec3{v[0], v[1], v[2]};
}

void ConstructionItemController::Start() {
    if (engine::Button* choose = btnChoose.Get()) {
        // The lambda holds a bare this, so OnDestroy has to clear the button again.
        choose->onClick.Clear();
        choose->onClick.Connect([this] { ClickChooseDecor(); });
    }
}

void ConstructionItemController::OnDestroy() {
    if (engine::Button* choose = btnChoose.Get()) choose->onClick.Clear();
}

void ConstructionItemController::Init(int index) {
    if (DecorateManager::lstItemDecor.empty()) DecorateManager::SortListDecor();
    const auto& list = DecorateManager::lstItemDecor;
    // A recycled item past the list would keep showing another decoration.
    if (index < 0 || index >= static_cast<int>(list.size())) {
        gameObject()->SetActive(false);
        return;
    }
    gameObject()->SetActive(true);
    _itemDecor = list[static_cast<std::size_t>(index)];
    ID = _itemDecor->ID;
    levelUnlock = _itemDecor->LevelUnlock;
    // ChooseWithCards leaves this guard set; a reused item would ignore taps if it were not
    // dropped here.
    isLockClick = false;
    Draw();
}

// Sorts the item into locked, built or buildable. At level 5 an item with levelUnlock 7 is locked
// and shows the 7; from level 7 on it is built or shows its star number.
void ConstructionItemController::Draw() {
    const int hospital = GameSetting::IDHospital();
    if (engine::Image* icon = imgIcon.Get()) {
        if (hospital <= kLastBuiltInHospital) {
            icon->SetSprite(kIconPath + std::to_string(hospital) + "/" + std::to_string(ID));
        } else {
            engine::Sprite sprite;
            if (DownloadBundle::LoadFile(GameSetting::assetBundleHos, GameSetting::assetDataHos,
                                         TypeFileAsset::Sprite, sprite, std::to_string(ID)))
                icon->SetSprite(sprite);
        }
    }
    DataManager* data = DataManager::GetInstance();
    // Kept for ClickChooseDecor, so cards gained later count only after the next Init. Without a
    // DataManager the item has 0 cards and is not built.
    currentStar = data ? data->GetDataWorldmap(GameSetting::IDWorldMap).TotalCard() : 0;
    const bool locked = GameData::OnGetLevel() < levelUnlock;
    const bool built = !locked && data && data->GetItemDecorUnlock(hospital, ID);
    if (engine::Image* bg = imgBg.Get()) bg->SetSprite(locked ? sprBgLock : sprBgUnlock);
    game::Show(groupLock, locked);
    game::Show(groupUnlock, !locked);
    game::Show(goTick, built);
    game::Show(groupStar, !locked && !built);
    if (locked)
        I18nExtension::SetTextI18n(txtUnlock.Get(), "Unlock_at", {{"0", std::to_string(levelUnlock)}});
    else if (engine::Text* star = txtStar.Get())
        star->SetText(std::to_string(_itemDecor ? _itemDecor->Star : 0));
    if (!locked && !built)
        if (engine::Image* star = imgStar.Get())
            star->SetSprite(currentStar < (_itemDecor ? _itemDecor->Star : 0) ? sprCardHide : sprCardShow);
    // A built item counts as locked too, so a tap on it ends after the click sound.
    isLock = locked || built;
    if (engine::Image* icon = imgIcon.Get()) {
        const float scale = built ? kBuiltScale : 1.f;
        icon->transform().SetLocalScale({scale, scale, scale});
        icon->transform().SetLocalPosition(built ? engine::Vec3{0, 0, 0} : kIconRaised);
    }
}

void ConstructionItemController::ClickChooseDecor() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (isLock || isLockClick || !_itemDecor) return;
    // Set before anything opens, so a second tap during the zoom does nothing. Only the path
    // without enough cards clears it here.
    isLockClick = true;
    if (currentStar >= _itemDecor->Star) return ChooseWithCards();
    if (GameData::OnGetLevel() != 1)
        if (UIController* ui = UIController::Instance()) ui->InitUINeedMoreCard();
    isLockClick = false;
}

void ConstructionItemController::ChooseWithCards() {
    // Copied because the zoom's callback runs later, when this item may show another row or be
    // destroyed; the lambda captures the copy and not this.
    const ItemDecorCfg item = *_itemDecor;
    decor::Overlay(true);
    // The book leaves the screen but its follow-up waits for the decoration.
    if (AchievementController* book = AchievementController::Instance()) book->OnHide(false);
    decor::TopbarCardView();
    const std::optional<engine::Vec3> at = ParsePosition(item.Pos_options_1);
    DecorateController* decor = DecorateController::Instance();
    engine::GameObject* marker = decor ? decor->_itemPos.Get() : nullptr;
    CameraController* camera = CameraController::Instance();
    // The zoom needs all three; lacking one, the choice starts at once. Without a
    // DecorateController the marker is null as well, nothing can be chosen and the overlay comes
    // off again.
    if (!at || !marker || !camera) {
        if (!at)
            engine::Log::Warning("daily", "decoration " + std::to_string(item.ID) +
                                              " has no position of three numbers: \"" + item.Pos_options_1 +
                                              "\"");
        if (decor)
            StartChoice(item.ID, item.Star, item.Options);
        else
            decor::Overlay(false);
        return;
    }
    // The table position is local to the marker's parent, but the camera gets world coordinates.
    // Placing the marker first and reading its world position back does the conversion.
    marker->transform().SetLocalPosition(*at);
    const engine::Vec3 p = marker->transform().position();
    camera->ZoomInCam(p.x, p.y, p.z, [item] { StartChoice(item.ID, item.Star, item.Options); });
}

void ConstructionItemColumn::Init(int column, int total) {
    for (std::size_t k = 0; k < constructionItems.size(); ++k) {
        ConstructionItemController* item = constructionItems[k].Get();
        if (!item) continue;
        // Column 3 gives indexes 6 and 7; with a total of 7 the first is drawn and the second
        // hidden. A third entry in a column would repeat the next column's first decoration.
        const int index = 2 * column + static_cast<int>(k);
        if (index >= total)
            item->gameObject()->SetActive(false);
        else
            item->Init(index);
    }
}

namespace {
// Runs once during static initialization. The names are plain strings, so renaming a member does
// not change its registered name.
const bool kRegistered = [] {
    engine::TypeRegistry::Register<ConstructionItemController>("ConstructionItemController")
        .Field("imgBg", &ConstructionItemController::imgBg)
        .Field("imgIcon", &ConstructionItemController::imgIcon)
        .Field("imgStar", &ConstructionItemController::imgStar)
        .Field("txtUnlock", &ConstructionItemController::txtUnlock)
        .Field("txtStar", &ConstructionItemController::txtStar)
        .Field("goNoti", &ConstructionItemController::goNoti)
        .Field("groupStar", &ConstructionItemController::groupStar)
        .Field("goTick", &ConstructionItemController::goTick)
        .Field("groupLock", &ConstructionItemController::groupLock)
        .Field("groupUnlock", &ConstructionItemController::groupUnlock)
        .Field("btnChoose", &ConstructionItemController::btnChoose)
        .Field("sprBgUnlock", &ConstructionItemController::sprBgUnlock)
        .Field("sprBgLock", &ConstructionItemController::sprBgLock)
        .Field("sprCardShow", &ConstructionItemController::sprCardShow)
        .Field("sprCardHide", &ConstructionItemController::sprCardHide);
    engine::TypeRegistry::Register<ConstructionItemColumn>("ConstructionItemColumn")
        .Field("constructionItems", &ConstructionItemColumn::constructionItems);
    return true;
}();
}  // namespace

}  // namespace game

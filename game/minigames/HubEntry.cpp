/*
 * Draws the look shared by hub entries and wires their Play button. Show reads isCompleted, so a
 * derived entry must set that flag before calling it. A tap then goes through the virtual Play,
 * which a derived entry may replace.
 */
#include "game/minigames/HubEntry.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "game/core/I18nExtension.h"
#include "game/core/ShowObject.h"
#include "game/level/SelectMiniGameController.h"
#include "game/popups/UIController.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {}  // namespace

bool HubEntry::HasKey(const std::string& key) { return SelectMiniGameController::HasKey(key); }

int HubEntry::PlayerLevel() { return GameData::OnGetLevel(); }

void HubEntry::Show(const std::string& caption, bool open) {
    if (engine::Text* text = txtLevel.Get()) text->SetText(caption);
    game::Show(iconLock.Get(), !open);
    game::Show(objtick.Get(), open && isCompleted);
    if (engine::Button* play = btnPlay.Get()) {
        play->gameObject()->SetActive(open);
        // Show can run again on the same entry; clearing first keeps one tap from calling Play
        // twice.
        play->onClick.Clear();
        // The listener holds a handle, so a tap that outlives the entry finds null and does
        // nothing.
        engine::Handle<HubEntry> self(this);
        play->onClick.Connect([self] {
            if (HubEntry* entry = self.Get()) entry->Play();
        });
    }
    I18nExtension::SetTextI18n(txtbtn.Get(), isCompleted ? "Completed" : "Play_button");
}

void HubEntry::Play() {
    if (SelectMiniGameController* hub = SelectMiniGameController::Instance()) hub->OnClickBtnClose();
    if (UIController* opener = UIController::Instance()) opener->InitUIComingSoon();
}

namespace {
const bool kRegistered = [] {
    engine::TypeRegistry::RegisterAbstract<HubEntry>("HubEntry")
        .Field("txtLevel", &HubEntry::txtLevel)
        .Field("txtbtn", &HubEntry::txtbtn)
        .Field("iconLock", &HubEntry::iconLock)
        .Field("objtick", &HubEntry::objtick)
        .Field("btnPlay", &HubEntry::btnPlay);
    // ItemDraw lists only its own fields and names HubEntry as its base for the shared ones above.
    engine::TypeRegistry::Register<ItemDraw>("ItemDraw")
        .Base<HubEntry>()
        .Field("txtUnlock", &ItemDraw::txtUnlock)
        .Field("txtcontent", &ItemDraw::txtcontent)
        .Field("txtReward", &ItemDraw::txtReward)
        .Field("reward", &ItemDraw::reward)
        .Field("btnLock", &ItemDraw::btnLock);
    return true;
}();
}  // namespace

}  // namespace game

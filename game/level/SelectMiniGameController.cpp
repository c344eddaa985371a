// The minigame hub's life: building the entry lists, choosing and showing tabs, the pop-in and the
// scroll to the first open level.
#include "game/level/SelectMiniGameController.h"

#include "engine/core/GameObject.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Sound.h"
#include "game/core/GameConfigManager.h"
#include "game/core/GameSetting.h"
#include "game/core/ShowObject.h"
#include "game/data/DataManager.h"
#include "game/map/MapButtonController.h"
#include "game/map/TopbarManager.h"
#include "game/minigames/HubEntry.h"
#include "game/minigames/ItemEndLess.h"
#include "game/minigames/ItemPullPin.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/upgrade/GameData.h"

namespace game {
namespace {

// Reads the object's own active flag, not its parents', so a button still counts as shown while
// the hub around it is inactive. An empty handle counts as not shown.
bool Shown(const engine::Handle<engine::Button>& button) {
    return button && button->gameObject()->activeSelf();
}
bool Shown(const engine::Handle<engine::GameObject>& object) { return object && object->activeSelf(); }

// Points into the live config manager rather than copying the table. Null when there is no
// manager, so callers must check before reading.
const TableGameConfig* Config() {
    const GameConfigManager* config = GameConfigManager::Instance();
    return config ? &config->tableGameConfig : nullptr;
}
// Maps a tab to its config switch. Without a config the answer is 0, which equals kHidden, so
// ChooseFirstTab then hides all five buttons. BuildEntries creates level rows only for the value
// 1, and ShowTab keeps the area closed for kEmpty.
int Switch(SelectMiniGameController::Tab tab) {
    const TableGameConfig* c = Config();
    if (!c) return 0;
    using Tab = SelectMiniGameController::Tab;
    switch (tab) {
        case Tab::PullPin:
            return c->ShowPullpin;
        case Tab::ASMR:
            return c->ShowASMR;
        case Tab::Draw:
            return c->ShowDraw;
        case Tab::Runner:
            return c->ShowRunner;
        case Tab::Endless:
            return c->ShowEndless;
    }
    // Reached only for a value outside the enumerators, since each of them returns above; such a
    // tab counts as hidden.
    return 0;
}

}  // namespace

// Reads the badge objects, not the noti flags. Opening a tab hides its badge and leaves the flag
// set, so the answer can turn false while flags are still true. Runner has no badge and cannot
// contribute.
bool SelectMiniGameController::HasTabNews() {
    const SelectMiniGameController* hub = Instance();
    if (!hub) return false;
    for (const auto* badge :
         {&hub->notiObjPullpin, &hub->notiObjAsmr, &hub->notiObjDraw, &hub->notiObjEndless})
        if (Shown(*badge)) return true;
    return false;
}

// A stored value other than 0 means the key is set. Without a data manager each key reads as not
// set.
bool SelectMiniGameController::HasKey(const std::string& key) {
    DataManager* data = DataManager::GetInstance();
    return data && data->GetTutorial(key) != 0;
}

// Writes one tutorial key per level strictly below the progress value: with progress 4 the keys
// LevelMiniGame1, LevelMiniGame2 and LevelMiniGame3 are set to 1. Progress of 0 or 1 writes
// nothing. Repeating the call writes the same values again, so it does no harm.
void SelectMiniGameController::UpdateKeyMinigame() {
    DataManager* data = DataManager::GetInstance();
    DataModel* model = DataManager::GetDataModel();
    // Both are needed: the model supplies the progress and the manager stores the keys.
    if (!data || !model) return;
    const int progress = model->currency.TotalLevelMiniGamePullPin();
    for (int n = 1; n < progress; ++n) data->SetTutorial(kLevelMiniGame + std::to_string(n), 1);
}

// The order matters. The instance is set first because entries reach the hub through Instance()
// while BuildEntries fills them, and the tables are copied before the lists are built from them.
// Without a config the tables stay empty and just the coming-soon entries get listed.
void SelectMiniGameController::Awake() {
    instance_ = this;
    PopWindowsBase::Awake();
    if (const GameConfigManager* config = GameConfigManager::Instance()) {
        dataDraw = config->tableGameDraw.datas;
        dataPullPin = config->tableGamePullPin.datas;
        dataEndless = config->tableGameMinigameEndLess.datas;
    }
    // The templates live under the hub only to be cloned.
    for (auto* templ : {&itemPullPin, &itemDraw, &itemEndLess}) game::Show(templ->Get(), false);
    BuildEntries();
    if (MapButtonController* hud = MapButtonController::Instance()) hud->CheckShowNotiMinigame();
}

// Clones the template under the scroll view's content, hides the clone and records it in the tab's
// list. Returns null, with nothing created or recorded, when the template, the view or its content
// is missing; BuildEntries then skips filling that row.
engine::GameObject* SelectMiniGameController::AddEntry(
    engine::GameObject* templ, engine::ScrollRect* view,
    std::vector<engine::Handle<engine::GameObject>>& list) {
    engine::RectTransform* content = view ? view->content() : nullptr;
    if (!templ || !content) return nullptr;
    engine::GameObject* entry = engine::Instantiate(templ, content->gameObject());
    // Entries stay hidden until their tab pops them in.
    entry->SetActive(false);
    // The place in this list becomes the position PopIn uses for its delay, so the order of adding
    // is also the order of appearance.
    list.emplace_back(entry);
    return entry;
}

// Takes the existing coming-soon object instead of cloning one. If the view has no content, the
// object keeps its present parent but still joins the list, so FirstShow pops it in like the rest.
void SelectMiniGameController::AddComingSoon(engine::GameObject* coming, engine::ScrollRect* view,
                                             std::vector<engine::Handle<engine::GameObject>>& list) {
    if (!coming) return;
    if (engine::RectTransform* content = view ? view->content() : nullptr)
        coming->SetParent(content->gameObject());
    // Has to follow the reparenting, because sibling order counts within the parent the object has
    // at that moment.
    coming->SetAsLastSibling();
    coming->SetActive(false);
    list.emplace_back(coming);
}

// Fills the four entry lists from the three tables. Draw and pull-pin rows are limited by the
// level bound, endless rows are not. A tab gets rows only while its switch is exactly 1; a tab on
// 0 or 2 ends up with nothing but its coming-soon entry.
void SelectMiniGameController::BuildEntries() {
    const int bound = GameSetting::TotalLevelHos(6);
    if (Switch(Tab::Draw) == 1)
        for (const ItemGameDraw& row : dataDraw) {
            // The bound is inclusive: with a bound of 60, a row with LevelUnlock 60 is listed and
            // one with 61 is skipped.
            if (row.LevelUnlock > bound) continue;
            if (engine::GameObject* e = AddEntry(itemDraw.Get(), viewDraw.Get(), lstitemDraw))
                if (auto* entry = e->GetComponent<ItemDraw>()) entry->SetData(row);
        }
    // One table feeds two tabs. ModePin 0 sends a row to ASMR and every other value sends it to
    // PullPin, and each tab is checked against its own switch. If ShowASMR is 1 and ShowPullpin is
    // 0, only the rows with ModePin 0 are created.
    for (const ItemGamePullPin& row : dataPullPin) {
        if (row.LevelUnlock > bound) continue;
        const bool asmr = row.ModePin == 0;
        if (Switch(asmr ? Tab::ASMR : Tab::PullPin) != 1) continue;
        // View, list and the mode given to SetData all follow the same asmr choice. They must stay
        // in step, or an entry would sit in one tab and be popped in by another.
        if (engine::GameObject* e = AddEntry(itemPullPin.Get(), asmr ? viewASMR.Get() : viewPullPin.Get(),
                                             asmr ? lstitemASMR : lstitemPullPin))
            if (auto* entry = e->GetComponent<ItemPullPin>()) entry->SetData(row, asmr ? 0 : 1);
    }
    if (Switch(Tab::Endless) == 1)
        for (const ItemGameEndLess& row : dataEndless)
            if (engine::GameObject* e = AddEntry(itemEndLess.Get(), viewEndLess.Get(), lstitemEndless))
                if (auto* entry = e->GetComponent<ItemEndLess>()) entry->SetData(row);
    // Added after the rows so that each one ends its list and pops in last. This does not depend
    // on the tab switches.
    AddComingSoon(comingPullPin.Get(), viewPullPin.Get(), lstitemPullPin);
    AddComingSoon(comingASMR.Get(), viewASMR.Get(), lstitemASMR);
    AddComingSoon(comingDraw.Get(), viewDraw.Get(), lstitemDraw);
    AddComingSoon(comingEndless.Get(), viewEndLess.Get(), lstitemEndless);
}

// Runs at each activation, not just the first, so the tab buttons are bound again and the starting
// tab is chosen anew. The entry lists are left alone, having been built in Awake.
void SelectMiniGameController::OnEnable() {
    PopWindowsBase::OnEnable();
    BindTabs(true);
    ChooseFirstTab();
}

void SelectMiniGameController::Start() {
    PopWindowsBase::Start();
    TopbarManager::ShowTopbarCoinGem(true, true, true);
}

// Unbinding here pairs with the binding in OnEnable, so an inactive hub has no tab listeners left
// on its buttons.
void SelectMiniGameController::OnDisable() {
    TopbarManager::UpdateTopBarState();
    BindTabs(false);
    PopWindowsBase::OnDisable();
}

void SelectMiniGameController::OnDestroy() {
    PopWindowsBase::OnDestroy();
    // Cleared only if it still points here. A newer hub takes the slot in its own Awake, and the
    // late destruction of an older one must not wipe that out.
    if (instance_.Get() == this) instance_ = {};
}

// Connects or disconnects the five tab buttons; a missing button is skipped. The callbacks hold a
// handle instead of this, so a click arriving after the hub is gone does nothing.
void SelectMiniGameController::BindTabs(bool bind) {
    engine::Handle<SelectMiniGameController> self(this);
    const std::pair<engine::Handle<engine::Button>*, Tab> tabs[] = {{&btnPullPin, Tab::PullPin},
                                                                    {&btnASMR, Tab::ASMR},
                                                                    {&btnDraw, Tab::Draw},
                                                                    {&btnRunner, Tab::Runner},
                                                                    {&btnEndless, Tab::Endless}};
    for (const auto& [button, tab] : tabs) {
        engine::Button* b = button->Get();
        if (!b) continue;
        // Clearing comes first in both cases, which keeps one listener per button however often
        // the hub is enabled. It also removes listeners that were attached from elsewhere.
        b->onClick.Clear();
        if (bind)
            b->onClick.Connect([self, tab = tab] {
                if (SelectMiniGameController* hub = self.Get()) hub->ShowTab(tab);
            });
    }
}

// Sets button visibility from the switches before anything else, because the choice below tests
// the buttons through Shown. A switch of 2 keeps its button visible, since only 0 hides it.
void SelectMiniGameController::ChooseFirstTab() {
    const std::pair<engine::Handle<engine::Button>*, Tab> buttons[] = {{&btnPullPin, Tab::PullPin},
                                                                       {&btnASMR, Tab::ASMR},
                                                                       {&btnDraw, Tab::Draw},
                                                                       {&btnRunner, Tab::Runner},
                                                                       {&btnEndless, Tab::Endless}};
    for (const auto& [button, tab] : buttons)
        if (engine::Button* b = button->Get()) b->gameObject()->SetActive(Switch(tab) != kHidden);
    // A player past level 19 who never drew is sent to the drawings once.
    if (GameData::OnGetLevel() > 19 && !HasKey(kTutorialDraw)) {
        ShowTab(Tab::Draw);
        return;
    }
    // Candidates in order of priority: tabs with news first, then simply the first visible tab.
    // With only notiDraw set and all buttons visible, Draw wins over PullPin; if the Draw button
    // is hidden, the choice falls back to PullPin. Runner is not a candidate.
    const std::pair<bool, Tab> news[] = {{notiPullpin && Shown(btnPullPin), Tab::PullPin},
                                         {notiAsmr && Shown(btnASMR), Tab::ASMR},
                                         {notiDraw && Shown(btnDraw), Tab::Draw},
                                         {notiEndless && Shown(btnEndless), Tab::Endless},
                                         {Shown(btnPullPin), Tab::PullPin},
                                         {Shown(btnASMR), Tab::ASMR},
                                         {Shown(btnDraw), Tab::Draw},
                                         {Shown(btnEndless), Tab::Endless}};
    // The first match ends the search. When no candidate button is visible, no tab is opened and
    // current_ keeps its value.
    for (const auto& [take, tab] : news)
        if (take) {
            ShowTab(tab);
            break;
        }
    ShowBadges();
}

// Copies the four news flags onto the badge objects. Since HasTabNews looks at the objects, a flag
// set by an entry has no effect there until this has run.
void SelectMiniGameController::ShowBadges() {
    game::Show(notiObjPullpin.Get(), notiPullpin);
    game::Show(notiObjAsmr.Get(), notiAsmr);
    game::Show(notiObjDraw.Get(), notiDraw);
    game::Show(notiObjEndless.Get(), notiEndless);
}

// The common path for tab presses, the ShowTab shortcuts and the hub's own first choice. It hides
// the tab's badge, restyles the buttons, switches the areas and then starts the entrance effects
// if this tab has not had them yet.
void SelectMiniGameController::ShowTab(Tab tab) {
    current_ = tab;
    ClickSound();
    const std::pair<Tab, engine::Handle<engine::GameObject>*> badges[] = {{Tab::PullPin, &notiObjPullpin},
                                                                          {Tab::ASMR, &notiObjAsmr},
                                                                          {Tab::Draw, &notiObjDraw},
                                                                          {Tab::Endless, &notiObjEndless}};
    for (const auto& [t, badge] : badges)
        if (t == tab) game::Show(badge->Get(), false);
    SetTabLooks(tab);
    const std::pair<Tab, engine::Handle<engine::GameObject>*> areas[] = {{Tab::PullPin, &tabPullPin},
                                                                         {Tab::ASMR, &tabASMR},
                                                                         {Tab::Draw, &tabDraw},
                                                                         {Tab::Runner, &tabRunner},
                                                                         {Tab::Endless, &tabEndless}};
    // All five areas are written in one pass, so the previous tab closes as the new one opens. A
    // tab whose switch is kEmpty leaves every area closed, though its button still gets the
    // selected look.
    for (const auto& [t, area] : areas) game::Show(area->Get(), t == tab && Switch(t) != kEmpty);
    // Comes after the area is switched on, so the entries pop in under their opened area.
    FirstShow(tab);
}

// Gives each active tab button its selected or plain sprite and each visible label the matching
// text style. PullPin has its own pair of sprites, 0 and 1, while the other four tabs share 4 and
// 5.
void SelectMiniGameController::SetTabLooks(Tab selected) {
    // An index past the end of lstimgTab yields an empty sprite instead of reading outside the
    // list, so a short list costs a picture and nothing worse.
    const auto sprite = [this](int i) {
        return i < static_cast<int>(lstimgTab.size()) ? lstimgTab[static_cast<std::size_t>(i)]
                                                      : engine::Sprite{};
    };
    const auto look = [&](engine::Button* button, int sprite_index) {
        if (!button || !button->gameObject()->activeSelf()) return;
        if (auto* image = button->gameObject()->GetComponent<engine::Image>())
            image->SetSprite(sprite(sprite_index));
    };
    look(btnPullPin.Get(), selected == Tab::PullPin ? 0 : 1);
    look(btnASMR.Get(), selected == Tab::ASMR ? 4 : 5);
    look(btnDraw.Get(), selected == Tab::Draw ? 4 : 5);
    look(btnRunner.Get(), selected == Tab::Runner ? 4 : 5);
    look(btnEndless.Get(), selected == Tab::Endless ? 4 : 5);
    // This button stands for no tab, so it has a single look whatever is selected.
    look(btnComingSoon.Get(), 3);
    const std::pair<engine::Handle<engine::Text>*, bool> texts[] = {
        {&txtPullPin, selected == Tab::PullPin}, {&txtASMR, selected == Tab::ASMR},
        {&txtDraw, selected == Tab::Draw},       {&txtRunner, selected == Tab::Runner},
        {&txtEndless, selected == Tab::Endless}, {&txtComingSoon, false}};
    for (const auto& [text, on] : texts) {
        engine::Text* t = text->Get();
        // Stricter than the button test: a label also needs all its parents active, so labels
        // under a hidden button keep their old style.
        if (!t || !t->gameObject()->activeInHierarchy()) continue;
        if (auto* style = t->gameObject()->GetComponent<TextStyle>())
            style->ChangeStyleText(on ? "TextBlue" : "ButtonBlue");
    }
}

// Plays a tab's entrance once in the life of this hub object. The flag is a member that is not
// reset here, so switching back to a tab or activating the same hub again does not repeat the
// pop-in or the scroll.
void SelectMiniGameController::FirstShow(Tab tab) {
    bool* shown = nullptr;
    std::vector<engine::Handle<engine::GameObject>>* list = nullptr;
    switch (tab) {
        case Tab::PullPin:
            shown = &showPullpin, list = &lstitemPullPin;
            break;
        case Tab::ASMR:
            shown = &showASMR, list = &lstitemASMR;
            break;
        case Tab::Draw:
            shown = &showDraw, list = &lstitemDraw;
            break;
        case Tab::Endless:
            shown = &showEndLess, list = &lstitemEndless;
            break;
        // Runner has no entry list and no shown flag, so there is nothing to play. The other cases
        // set both pointers, which is why they can be used unchecked after the switch.
        case Tab::Runner:
            return;
    }
    if (*shown) return;
    *shown = true;
    // Each entry gets its own routine, and they all start together; the stagger comes entirely
    // from the index passed on.
    for (std::size_t i = 0; i < list->size(); ++i) StartRoutine(PopIn((*list)[i], static_cast<int>(i)));
    // Endless has no scroll target member, and ScrollToFirstOpen would treat it as Draw.
    if (tab != Tab::Endless) StartRoutine(ScrollToFirstOpen(tab));
}

// The delay and the fade grow with the position. Position 0 has d = 0.05, so it starts to grow
// 0.15 seconds after the call. Position 9 has d = 0.5: it starts at 0.6, reaches full size at 0.8,
// rests at 1.0 and ends its fade at 1.1.
engine::Routine SelectMiniGameController::PopIn(engine::Handle<engine::GameObject> entry, int position) {
    const float d = kPopStep * static_cast<float>(position + 1);
    if (engine::GameObject* e = entry.Get()) {
        // Scaled to nothing before being activated, otherwise the entry would stand at full size
        // during the waits.
        e->transform().SetLocalScale({0, 0, 0});
        e->SetActive(true);
    }
    co_await engine::WaitForSeconds(kPopSettle);
    co_await engine::WaitForSeconds(d);
    // Looked up again through the handle, because the entry may have been destroyed during the
    // waits; a pointer kept from before them could dangle.
    engine::GameObject* e = entry.Get();
    if (!e) co_return;
    if (auto* group = e->GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(0);
        engine::UiTweens::Fade(group, 1, d).SetTarget(e);
    }
    engine::Tweens::Scale(e, kPopGrowScale, kPopGrow).SetTarget(e);
    co_await engine::WaitForSeconds(kPopGrow);
    // The same lookup is needed after this wait. The overshoot of OutBack gives the small bounce
    // as the entry returns from 1.025 to 1.
    if (engine::GameObject* again = entry.Get())
        engine::Tweens::Scale(again, 1.f, kPopGrow).SetEase(engine::Ease::OutBack).SetTarget(again);
    co_await engine::WaitForSeconds(kPopGrow);
}

// Slides a tab's content towards the entry recorded as its scroll target. Any tab other than
// PullPin and ASMR uses the Draw target, so callers must not pass Runner or Endless.
engine::Routine SelectMiniGameController::ScrollToFirstOpen(Tab tab) {
    engine::Handle<engine::GameObject>& target =
        tab == Tab::PullPin ? itemScrolPull : (tab == Tab::ASMR ? itemScrollASRM : itemScrollDraw);
    engine::ScrollRect* view =
        (tab == Tab::PullPin ? viewPullPin : (tab == Tab::ASMR ? viewASMR : viewDraw)).Get();
    // The target is a reference to the hub's member, so a value written later is noticed too. If
    // no entry ever sets it, the routine just keeps waiting.
    co_await engine::WaitUntil([&target] { return static_cast<bool>(target); });
    engine::GameObject* item = target.Get();
    if (!item) co_return;
    // The position comes from the component the entry carries: idRank for a drawing, countItem for
    // a pull-pin level. With neither component it stays 0 and the routine ends below.
    int n = 0;
    if (auto* draw = item->GetComponent<ItemDraw>()) n = draw->idRank;
    if (auto* pin = item->GetComponent<ItemPullPin>()) n = pin->countItem;
    // Positions up to 3 leave the list where it is; the fourth is the first to cause a scroll.
    if (n <= kScrollFrom) co_return;
    co_await engine::WaitForSeconds(kScrollDelay);
    // Fetched anew after the delay, since the entry may have gone in the meantime.
    item = target.Get();
    engine::RectTransform* content = view ? view->content() : nullptr;
    auto* rect = item ? item->GetComponent<engine::RectTransform>() : nullptr;
    if (!content || !rect) co_return;
    const engine::Vec2 at = rect->anchoredPosition();
    // The duration grows with the position, so far targets do not rush past: position 8 takes 8 *
    // 0.125 = 1 second, position 40 takes 5.
    engine::Tweens::MoveLocalX(content->gameObject(), -(at.x + kScrollOffset + at.y),
                               static_cast<float>(n) * kScrollPerItem)
        .SetEase(engine::Ease::Linear)
        .SetTarget(content->gameObject());
}

namespace {
// Templates name the class; removing the class removes its registration with it.
const bool kRegistered = [] {
    // Runs during static initialization, as the initializer of a constant, so the class is
    // registered without anyone calling for it. The popup types go first because the registration
    // below names PopWindowsBase as its base.
    RegisterPopupTypes();
    // The strings are the keys handed to the registry and are independent of the C++ names.
    // Renaming a member needs only a new member pointer, while changing a string, odd spelling
    // included, changes the name by which the field is known.
    engine::TypeRegistry::Register<SelectMiniGameController>("SelectMiniGameController")
        .Base<PopWindowsBase>()
        .Field("btnPullPin", &SelectMiniGameController::btnPullPin)
        .Field("btnASMR", &SelectMiniGameController::btnASMR)
        .Field("btnDraw", &SelectMiniGameController::btnDraw)
        .Field("btnRunner", &SelectMiniGameController::btnRunner)
        .Field("btnEndless", &SelectMiniGameController::btnEndless)
        .Field("btnComingSoon", &SelectMiniGameController::btnComingSoon)
        .Field("tabPullPin", &SelectMiniGameController::tabPullPin)
        .Field("tabASMR", &SelectMiniGameController::tabASMR)
        .Field("tabDraw", &SelectMiniGameController::tabDraw)
        .Field("tabRunner", &SelectMiniGameController::tabRunner)
        .Field("tabEndless", &SelectMiniGameController::tabEndless)
        .Field("notiObjPullpin", &SelectMiniGameController::notiObjPullpin)
        .Field("notiObjAsmr", &SelectMiniGameController::notiObjAsmr)
        .Field("notiObjDraw", &SelectMiniGameController::notiObjDraw)
        .Field("notiObjEndless", &SelectMiniGameController::notiObjEndless)
        .Field("viewPullPin", &SelectMiniGameController::viewPullPin)
        .Field("viewASMR", &SelectMiniGameController::viewASMR)
        .Field("viewDraw", &SelectMiniGameController::viewDraw)
        .Field("viewEndLess", &SelectMiniGameController::viewEndLess)
        .Field("itemPullPin", &SelectMiniGameController::itemPullPin)
        .Field("itemDraw", &SelectMiniGameController::itemDraw)
        .Field("itemEndLess", &SelectMiniGameController::itemEndLess)
        .Field("comingPullPin", &SelectMiniGameController::comingPullPin)
        .Field("comingASMR", &SelectMiniGameController::comingASMR)
        .Field("comingDraw", &SelectMiniGameController::comingDraw)
        .Field("comingEndless", &SelectMiniGameController::comingEndless)
        .Field("txtPullPin", &SelectMiniGameController::txtPullPin)
        .Field("txtASMR", &SelectMiniGameController::txtASMR)
        .Field("txtDraw", &SelectMiniGameController::txtDraw)
        .Field("txtRunner", &SelectMiniGameController::txtRunner)
        .Field("txtEndless", &SelectMiniGameController::txtEndless)
        .Field("txtComingSoon", &SelectMiniGameController::txtComingSoon)
        .Field("lstimgTab", &SelectMiniGameController::lstimgTab);
    return true;
}();
}  // namespace

}  // namespace game

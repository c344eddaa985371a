#pragma once
// The minigame hub ("Moulds/UISelectMiniGame"): five tabs (PullPin, ASMR, Draw, Runner, Endless) listing
// the minigame levels outside the hospitals. It builds the entry lists once when created, picks the tab
// to show first each time it becomes active, marks tabs with news, pops the entries in and scrolls a
// tab to its first open level on that tab's first showing. Instance() while it lives; the entries
// write their news flags and scroll targets into it while they are filled. Owned by the popup opener;
// pop-in, fade and scroll run on game time.
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/minigames/TableGameDraw.h"
#include "game/minigames/TableGameMinigameEndLess.h"
#include "game/minigames/TableGamePullPin.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

class SelectMiniGameController final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "SelectMiniGameController"; }
    static SelectMiniGameController* Instance() { return instance_.Get(); }
    // Whether the open hub shows any tab's news badge; false without a hub. The map's minigame dot
    // follows it while the hub exists.
    static bool HasTabNews();

    static constexpr const char* kUpdateKeyMinigame = "UpdateKeyMinigame";
    static constexpr const char* kLevelMiniGame = "LevelMiniGame";
    static constexpr const char* kTutorialDraw = "TutorialDraw";
    // Tab switch values of the game config.
    static constexpr int kHidden = 0;
    static constexpr int kEmpty = 2;
    // Pop-in of one entry: a short settle, its own stagger, a grow and a settle back.
    static constexpr float kPopSettle = 0.1f;
    static constexpr float kPopStep = 0.05f;
    static constexpr float kPopGrow = 0.2f;
    static constexpr float kPopGrowScale = 1.025f;
    // The scroll waits this long after its target appears and takes this long per position.
    static constexpr float kScrollDelay = 0.4f;
    static constexpr float kScrollPerItem = 0.125f;
    static constexpr float kScrollOffset = 500.f;
    static constexpr int kScrollFrom = 3;

    enum class Tab { PullPin, ASMR, Draw, Runner, Endless };

    // Row lists of the three source tables.
    std::vector<ItemGameDraw> dataDraw;
    std::vector<ItemGamePullPin> dataPullPin;
    std::vector<ItemGameEndLess> dataEndless;

    // Created entries per tab, each list ending with its coming-soon entry.
    std::vector<engine::Handle<engine::GameObject>> lstitemPullPin, lstitemASMR, lstitemDraw, lstitemEndless;
    // News and scroll targets, written by the entries while they are filled.
    bool notiPullpin = false, notiAsmr = false, notiDraw = false, notiEndless = false;
    engine::Handle<engine::GameObject> itemScrolPull, itemScrollASRM, itemScrollDraw;
    bool showPullpin = false, showASMR = false, showDraw = false, showEndLess = false;

    // Template pieces.
    engine::Handle<engine::Button> btnPullPin, btnASMR, btnDraw, btnRunner, btnEndless, btnComingSoon;
    engine::Handle<engine::GameObject> tabPullPin, tabASMR, tabDraw, tabRunner, tabEndless;
    engine::Handle<engine::GameObject> notiObjPullpin, notiObjAsmr, notiObjDraw, notiObjEndless;
    engine::Handle<engine::ScrollRect> viewPullPin, viewASMR, viewDraw, viewEndLess;
    engine::Handle<engine::GameObject> itemPullPin, itemDraw, itemEndLess;
    engine::Handle<engine::GameObject> comingPullPin, comingASMR, comingDraw, comingEndless;
    engine::Handle<engine::Text> txtPullPin, txtASMR, txtDraw, txtRunner, txtEndless, txtComingSoon;
    // 0 PullPin selected, 1 PullPin not selected, 3 coming soon, 4 other selected, 5 other not selected.
    std::vector<engine::Sprite> lstimgTab;

    void ShowTabPullPin() { ShowTab(Tab::PullPin); }
    void ShowTabASMR() { ShowTab(Tab::ASMR); }
    void ShowTabDraw() { ShowTab(Tab::Draw); }
    void ShowTabRunner() { ShowTab(Tab::Runner); }
    void ShowTabEndless() { ShowTab(Tab::Endless); }
    void ShowTab(Tab tab);

    // Marks the pull-pin levels below the player's progress as completed; once per installation.
    static void UpdateKeyMinigame();
    static bool HasKey(const std::string& key);

    // The tab shown last, for the tutorial and the tests.
    Tab currentTab() const { return current_; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void BuildEntries();
    engine::GameObject* AddEntry(engine::GameObject* templ, engine::ScrollRect* view,
                                 std::vector<engine::Handle<engine::GameObject>>& list);
    void AddComingSoon(engine::GameObject* coming, engine::ScrollRect* view,
                       std::vector<engine::Handle<engine::GameObject>>& list);
    void BindTabs(bool bind);
    void ChooseFirstTab();
    void SetTabLooks(Tab selected);
    void FirstShow(Tab tab);
    void ShowBadges();
    engine::Routine PopIn(engine::Handle<engine::GameObject> entry, int position);
    engine::Routine ScrollToFirstOpen(Tab tab);

    Tab current_ = Tab::PullPin;
    static inline engine::Handle<SelectMiniGameController> instance_;
};

}  // namespace game

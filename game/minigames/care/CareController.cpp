/*
 * Runs the progress side of a care scene: which ranks are already saved, how the top bar shows the
 * steps done, and what follows the win. A finished step comes in through SaveStepGame, which
 * raises the count the bar will show and, for a non-zero rank, extends a JSON list kept in Prefs
 * under the scene's id. On the next enable the length of that list decides which objects start
 * hidden. EndGame plays the fireworks and then hands the win to the host game or to the win popup,
 * depending on the flag taken in Awake. The two classes meet only through the bar's static
 * instance, so progress is still saved when no bar exists.
 */
#include "game/minigames/care/CareController.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/io/Json.h"
#include "engine/io/Prefs.h"
#include "engine/ui/TextEffect.h"
#include "game/audio/Sound.h"
#include "game/core/GameUtils.h"
#include "game/core/ShowObject.h"
#include "game/minigames/PullPinGameController.h"
#include "game/minigames/care/CareLaunch.h"
#include "game/popups/TextStyle.h"
#include "game/popups/UIController.h"

namespace game {

namespace {
constexpr const char* kCategory = "MiniGame";

void Hide(const MiniGamePlayController::Objects& objects) {
    for (const auto& o : objects) Show(o, false);
}
}  // namespace

// The key carries idMinigame, so scene 3 uses "MiniGame3", and two scenes with the same id would
// share their progress. Empty text means nothing saved.
std::string MiniGamePlayController::DataMiniGame() const {
    return engine::Prefs::GetString("MiniGame" + std::to_string(idMinigame), "");
}

void MiniGamePlayController::SetDataMiniGame(const std::string& value) const {
    engine::Prefs::SetString("MiniGame" + std::to_string(idMinigame), value);
}

std::vector<int> MiniGamePlayController::Saved() const {
    const std::string text = DataMiniGame();
    std::vector<int> list;
    if (text.empty()) return list;
    try {
        for (const engine::Json& v : engine::Json::parse(text)) list.push_back(v.get<int>());
    } catch (const std::exception& e) {
        // An entry that is not a number throws midway, after earlier ones were already added.
        // Clearing the list makes unreadable text count as no progress rather than as a shorter
        // list.
        ENGINE_LOG_WARNING(kCategory, "saved ranks of scene {} unreadable: {}", idMinigame, e.what());
        list.clear();
    }
    return list;
}

void MiniGamePlayController::Awake() { fromList = CareLaunch::TakeFromList(); }

void MiniGamePlayController::OnEnable() {
    instance_.Take(this);
    lstDataStep = Saved();
    // Only the length matters, not the values: "[1,1]" gives size 2 and hides what belongs to the
    // first two ranks. An empty list leaves the scene as it was laid out.
    switch (lstDataStep.size()) {
        case 1:
            Hide(lstHideStep1), Hide(lstActiveStep2);
            break;
        case 2:
            Hide(lstHideStep1), Hide(lstHideStep2), Hide(lstActiveStep2);
            break;
        case 3:
            Hide(lstHideStep1), Hide(lstHideStep2), Hide(lstHideStep3);
            break;
        default:
            break;
    }
}

void MiniGamePlayController::OnDisable() { instance_.Release(this); }

void MiniGamePlayController::SaveStepGame(float time, int Step) {
    ++idStepComplete;
    Invoke(
        {},
        [this] {
            // The count is read when the timer fires, not when it was set, so two steps finished
            // within the delay both show the later total.
            if (TopbarMiniGame* bar = TopbarMiniGame::Instance()) bar->UpdateProcess(idStepComplete);
        },
        time);
    // Rank 0 marks a step that moves the bar but saves nothing.
    if (Step == 0) return;
    if (!DataMiniGame().empty()) {
        lstDataStep = Saved();
        // Replaying a saved rank must not lengthen the list: with "[1,1]" stored, Step 2 stops
        // here while Step 3 goes on to store "[1,1,1]".
        if (static_cast<int>(lstDataStep.size()) >= Step) return;  // saved on an earlier visit
    }
    lstDataStep.push_back(1);
    SetDataMiniGame(engine::Json(lstDataStep).dump());
}

void MiniGamePlayController::EndGame(float time) {
    // Set at once, before either delay, so the win is already known while the fireworks wait.
    isGameWin = true;
    Invoke(
        {},
        [this] {
            if (engine::ParticleSystem* fireworks = animEndGame.Get()) {
                fireworks->gameObject()->SetActive(true);
                fireworks->Play();
            }
            Invoke(
                {},
                [this] {
                    // Two ways out, one second after the fireworks: a scene not opened from the
                    // list reports to the host game, while one from the list plays its own win
                    // sound and popup.
                    if (!fromList) {
                        if (PullPinGameController* host = PullPinGameController::Instance()) host->GameWin();
                        return;
                    }
                    Sound(&AudioManager::StopAllMusic);
                    Sound(&AudioManager::PlaySoundWinMiniGame);
                    if (UIController* opener = UIController::Instance()) opener->InitUIGameWinMiniGame();
                },
                1.f);
        },
        time);
}

void TopbarMiniGame::Awake() {
    instance_.Take(this);
    if (!btnQuit) return;
    // The click handler holds a handle instead of the raw pointer, so a click that finds the bar
    // gone does nothing.
    engine::Handle<TopbarMiniGame> self(this);
    btnQuit->onClick.Connect([self] {
        if (TopbarMiniGame* bar = self.Get()) bar->ClickPauseMiniGame();
    });
}

void TopbarMiniGame::OnEnable() {
    if (GameUtils::IPhoneX() && topbar) topbar->SetAnchoredPosition({170, 65});
    UpdateProcess(0);
}

void TopbarMiniGame::Look(const std::string& style) {
    engine::Text* text = txtProcess.Get();
    if (!text) return;
    auto* look = text->gameObject()->GetComponent<TextStyle>();
    if (!look) look = text->gameObject()->AddComponent<TextStyle>();
    look->ChangeStyleText(style);
    // Set after the style, so the size ends at 20 whichever style was applied.
    text->SetFontSize(20);
}

// Spends the total rank by rank, and what is left on reaching a rank decides its look: 2 done, 1
// current, 0 not reached. With totalStep {3, 2, 4} and total 4, the first is done, the second
// shows "1/2" and the third, reached with -1, shows "0/4". The fraction is 4/9, about 0.44, which
// passes 0.4 and turns the text green.
void TopbarMiniGame::UpdateProcess(int total) {
    Look("ButtonBlue");
    int remaining = total, sum = 0;
    for (size_t i = 0; i < steps.size() && i < totalStep.size(); ++i) {
        const int n = totalStep[i];
        sum += n;
        engine::Text* text = i < txtStep.size() ? txtStep[i].Get() : nullptr;
        engine::Image* icon = i < iconStep.size() ? iconStep[i].Get() : nullptr;
        size_t look = 0;
        if (remaining >= n) {
            look = 2;
            if (text) text->gameObject()->SetActive(false);
        } else if (text) {
            text->gameObject()->SetActive(true);
            text->SetText((remaining >= 0 ? std::to_string(remaining) : "0") + "/" + std::to_string(n));
            // Exactly zero left still means current: the rank before has just been filled, so this
            // one shows "0/n" with the current look.
            look = remaining >= 0 ? 1 : 0;
            if (auto* shadow = text->gameObject()->GetComponent<engine::Shadow>())
                engine::TypeRegistry::Set(*shadow, "effectColor",
                                          engine::Json(look == 1 ? "200324" : "0C0C0D"));
        } else {
            look = remaining >= 0 ? 1 : 0;
        }
        // Icons, texts and rank sprites are separate lists that may be shorter than steps, so each
        // index is checked before use.
        if (icon && look < iconStepRank.size()) icon->SetSprite(iconStepRank[look]);
        remaining -= n;
    }
    // A bar whose ranks sum to nothing shows nothing done rather than dividing by zero.
    if (sum <= 0) ENGINE_LOG_ERROR(kCategory, "the bar's steps sum to {}", sum);
    const float fraction = sum > 0 ? static_cast<float>(total) / static_cast<float>(sum) : 0.f;
    if (fraction > 0.4f) Look("ButtonGreen");
    if (progressBar) progressBar->SetValue(fraction);
    if (txtProcess) txtProcess->SetText(fmt::format("{}%", fraction * 100.f));
}

void TopbarMiniGame::ClickPauseMiniGame() {
    Sound(&AudioManager::PlaySoundClickBtn);
    if (UIController* opener = UIController::Instance()) opener->InitUIQuitMinigame();
}

namespace {
// The lambda runs during static initialization purely to register both types; the bool only gives
// it something to initialize.
const bool kRegistered = [] {
    using C = MiniGamePlayController;
    engine::TypeRegistry::Register<C>("MiniGamePlayController")
        .Field("objFocus", &C::objFocus)
        .Field("objHand", &C::objHand)
        .Field("lstHideStep1", &C::lstHideStep1)
        .Field("lstHideStep2", &C::lstHideStep2)
        .Field("lstHideStep3", &C::lstHideStep3)
        .Field("lstHideStep4", &C::lstHideStep4)
        .Field("lstActiveStep1", &C::lstActiveStep1)
        .Field("lstActiveStep2", &C::lstActiveStep2)
        .Field("lstActiveStep3", &C::lstActiveStep3)
        .Field("lstActiveStep4", &C::lstActiveStep4)
        .Field("idMinigame", &C::idMinigame)
        .Field("animEndGame", &C::animEndGame);
    using T = TopbarMiniGame;
    engine::TypeRegistry::Register<T>("TopbarMiniGame")
        .Field("iconStepRank", &T::iconStepRank)
        .Field("progressBar", &T::progressBar)
        .Field("btnQuit", &T::btnQuit)
        .Field("steps", &T::steps)
        .Field("txtStep", &T::txtStep)
        .Field("iconStep", &T::iconStep)
        .Field("totalStep", &T::totalStep)
        .Field("txtProcess", &T::txtProcess)
        .Field("topbar", &T::topbar);
    return true;
}();
}  // namespace

}  // namespace game

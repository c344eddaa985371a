/*
 * Draws the QA panel once per frame and turns presses into actions. Update smooths the frame time,
 * then, when the panel is shown, draws the stats line, the header button and the open window
 * between the overlay's Begin and End. The header steps toggleAds, which picks the window;
 * WindowFunction fetches that window's rows from CheatQAActions and runs the pressed row's action
 * on this panel.
 */
#include "game/services/CheatQA.h"

#include <fmt/format.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/debuggui/DebugGui.h"
#include "engine/render/Screen.h"
#include "game/audio/AudioConstant.h"
#include "game/core/Enums.h"
#include "game/core/GameSetting.h"
#include "game/services/CheatQAActions.h"

namespace game {

#ifdef CORVENNA_DEVELOPER_BUILD
const bool CheatQA::kDeveloperBuild = true;
#else
const bool CheatQA::kDeveloperBuild = false;
#endif

namespace {

constexpr engine::Color kGreen{0, 1, 0, 1};

}  // namespace

void CheatQA::Awake() {
    SingletonPersistent<CheatQA>::Awake();
    // A duplicate instance or a release build adds no overlay here, which is why users of gui()
    // check for null.
    if (Instance() == this && developerBuild) gameObject()->AddComponent<engine::DebugGui>();
}

engine::DebugGui* CheatQA::gui() const { return gameObject()->GetComponent<engine::DebugGui>(); }

void CheatQA::Update() {
    // Moves a tenth of the way to the newest frame: from 0.020 s, a 0.030 s frame gives 0.021.
    // Unscaled time keeps it right while the game is paused.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * 0.1f;
    engine::DebugGui* overlay = gui();
    if (!overlay) return;
    overlay->Begin();
    if (Shown()) {
        OnShowFPS();
        if (overlay->Button(rect, Header)) OnClickHeader();
        if (toggleAds != -1)
            windowRect0 =
                overlay->Window(toggleAds, windowRect0, Header, [this](int id) { WindowFunction(id); });
    }
    overlay->End();
}

std::string CheatQA::FpsText() const {
    // Avoids dividing by zero before the first measured frame. A value of 0.02 shows as 20.0 ms
    // (50 fps).
    const float seconds = deltaTime > 0 ? deltaTime : 1e-6f;
    return fmt::format(
        "{:.1f} ms ({:.0f} fps)/Size {}_{}/MusicVol: {}/SoundVol: {}Database:-{} Configtypeuser:-{}",
        seconds * 1000, 1 / seconds, engine::Screen::width(), engine::Screen::height(),
        AudioConstant::GetMusicVolume(), AudioConstant::GetSoundVolume(), GameSetting::TypeDatabase,
        EnumToString(GameSetting::_typeUser));
}

void CheatQA::OnShowFPS() {
    const float h = static_cast<float>(engine::Screen::height());
    if (engine::DebugGui* overlay = gui())
        overlay->Label({0, 0, static_cast<float>(engine::Screen::width()), h * 2 / 100}, FpsText(), kGreen,
                       static_cast<int>(h * 3 / 100));
}

void CheatQA::OnClickHeader() {
    // Runs from -1 (no window) through 0 to 7 and back to -1.
    toggleAds = toggleAds >= 7 ? -1 : toggleAds + 1;
    ChangeText();
}

void CheatQA::ChangeText() {
    switch (toggleAds) {
        case -1:
            Header = "None";
            break;
        case 0:
            Header = "GameVar";
            break;
        case 1:
            Header = "Map";
            break;
        case 2:
            Header = "Card";
            break;
        case 3:
            Header = "Navigation";
            break;
        case 4:
            Header = "key";
            break;
        default:
            break;  // windows 5 to 7 keep the title they find
    }
}

void CheatQA::WindowFunction(int id) {
    engine::DebugGui* overlay = gui();
    if (!overlay) return;
    const auto& rows = CheatQAActions::Window(id);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CheatQAActions::Row& row = rows[i];
        // The place comes from the row's index, so the third row sits at 140.
        const engine::Rect at{25, 20 + 60.f * static_cast<float>(i), 150, row.label ? 100.f : 50.f};
        if (row.label) {
            // Labels are never pressed, so their empty act is not reached.
            overlay->Label(at, row.caption(), engine::Color::White(), 20);
        } else if (overlay->Button(at, row.caption()) && row.act) {
            row.act(*this);
        }
    }
}

void CheatQA::NextShowUI() { CheatQAActions::NextShowUI(*this); }

}  // namespace game

/*
 * Shows what share of a hospital's decoration stars has been earned, then destroys itself. Start
 * works out the share once and stores it in percent; IEShow then animates the text and the bar
 * from that field, so percent must be set before the routine starts. A missing table row or store
 * counts as zero stars and still gives a valid display of 0%.
 */
#include "game/upgrade/ProgressDecoController.h"

#include "engine/anim/ClipAnimation.h"
#include "engine/fields/TypeRegistry.h"
#include "engine/tween/Tweens.h"
#include "game/core/ConnectDB.h"
#include "game/core/UIUtils.h"
#include "game/data/DataManager.h"
#include "game/popups/LeastPopup.h"
#include "game/popups/TextStyle.h"
#include "game/upgrade/DecorateSupport.h"

namespace game {

float ProgressDecoController::Percent(int stars, int total) {
    // 9 stars of 20 give 0.45; the check on total avoids a division by zero.
    return total > 0 ? static_cast<float>(stars) / static_cast<float>(total) : 0.f;
}

void ProgressDecoController::Awake() {
    PopWindowsBase::Awake();
    instance_.Claim(this);
}

void ProgressDecoController::OnDestroy() { PopWindowsBase::OnDestroy(); }

void ProgressDecoController::PlayClip(const char* name) {
    auto* clips = gameObject()->GetComponent<engine::ClipAnimation>();
    if (clips && clips->GetClip(name)) clips->Play(name);
}

void ProgressDecoController::Start() {
    PopWindowsBase::Start();
    PlayClip("showProgressDeco");
    const int hospital = decor::Hospital();
    // Hospitals count from 1 and the list from 0, so hospital 3 takes lstIconRes[2]; a number
    // outside the list leaves the icon as it was.
    if (engine::Image* icon = imgicon.Get();
        icon && hospital >= 1 && hospital <= static_cast<int>(lstIconRes.size()))
        icon->SetSprite(lstIconRes[static_cast<std::size_t>(hospital - 1)]);
    _dataHosp = decor::HospitalStore(hospital);
    // Despite its name, index holds the star total: a row with 10, 12 and 8 gives 30.
    index = 0;
    if (const StarDecor* stars = ConnectDB::dictStarDecor.Find(hospital))
        index = stars->Star1 + stars->Star2 + stars->Star3;
    percent = Percent(_dataHosp ? _dataHosp->TotalStars() : 0, index);
    if (engine::Text* text = txtProgress.Get())
        if (auto* style = text->gameObject()->GetComponent<TextStyle>())
            style->ChangeStyleText(percent <= 0.45f ? "ButtonBlue" : "ButtonGreen");
    StartRoutine(IEShow());
}

engine::Routine ProgressDecoController::IEShow() {
    co_await engine::WaitForSeconds(0.3f);
    // The cast drops the fraction, so 2 stars of 3 count up to 66%, while the bar fills to the
    // exact share.
    UIUtils::OnPlayCountAnimation(txtProgress.Get(), 0, static_cast<int>(percent * 100), 0.5f, "", "%");
    if (engine::ProgressBar* bar = progressBar.Get()) {
        bar->SetValue(0);
        // The tween outlives this block, so it holds a handle and skips its update once the bar is
        // gone.
        engine::Handle<engine::ProgressBar> handle(bar);
        engine::Tweens::Float(0, percent, 0.5f,
                              [handle](float v) {
                                  if (engine::ProgressBar* b = handle.Get()) b->SetValue(v);
                              })
            .SetClock(engine::Clock::Real)
            .SetTarget(gameObject());
    }
    // The wait starts together with the half-second count, so the final value stays up for about
    // one second.
    co_await engine::WaitForSeconds(1.5f);
    PlayClip("hideProgressDeco");
    co_await engine::WaitForSeconds(0.5f);
    engine::Destroy(gameObject());
}

namespace {
const bool kRegistered = [] {
    RegisterPopupTypes();
    engine::TypeRegistry::Register<ProgressDecoController>("ProgressDecoController")
        .Base<PopWindowsBase>()
        .Field("imgicon", &ProgressDecoController::imgicon)
        .Field("imgProgress", &ProgressDecoController::imgProgress)
        .Field("imgBlur", &ProgressDecoController::imgBlur)
        .Field("txtProgress", &ProgressDecoController::txtProgress)
        .Field("progressBar", &ProgressDecoController::progressBar)
        .Field("lstIconRes", &ProgressDecoController::lstIconRes);
    return true;
}();
}  // namespace

}  // namespace game

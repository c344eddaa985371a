#pragma once
// The view of one feature or offer button of the map HUD: its icon's skeleton animation replayed at a
// fixed period (with an optional second animation), countdown, dot, rank and sale labels, three rank
// marks with a progress fill, blue or grey backgrounds, and its content hidden while the button is
// scrolled out of its column's viewport. The HUD decides what it shows; this component applies it. A
// component of the HUD's template; replays run on game time, the viewport test every 0.1 s of real time.
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class MapButtonBase final : public engine::ComponentOf<MapButtonBase> {
public:
    const char* TypeName() const override { return "MapButtonBase"; }

    static constexpr float kViewportPeriod = 0.1f;
    static constexpr const char* kAdsFreeAnim = "Btngems";

    engine::Handle<engine::Button> button;
    engine::Handle<engine::Image> imgBtnBg, imgTimeBg, imgRank1, imgRank2, imgRank3, imgproset;
    engine::Handle<engine::GameObject> goNoti, goTimeCountdown, goRank, imgBtnIcon;
    engine::Handle<engine::Text> txtTimeCountdown, txtRank, txtRank1, txtRank2, txtRank3, txtSale;
    bool enableTimeCountdown = false, enableRank = false;
    engine::Sprite sprBtnBgGray, sprBtnBgBlue, sprTimeBgGray, sprTimeBgBlue;
    std::string NameAnim, NameAnim2;
    float Time = 0;
    bool isSeasonPass = false;
    engine::Handle<engine::SkeletonGraphic> anim2;
    engine::Handle<engine::RectTransform> viewPort;

    void AddListener(std::function<void()> action);
    void RemoveAllListeners();
    void SetActiveGoTimeCountdown(bool on) { SetActive(goTimeCountdown.Get(), on); }
    void SetActiveGoNoti(bool on) { SetActive(goNoti.Get(), on); }
    void SetActiveGoRank(bool on) { SetActive(goRank.Get(), on); }
    void SetActiveBtnIcon(bool on) { SetActive(imgBtnIcon.Get(), on); }
    void SetTextTimeCountdown(const std::string& text) { Write(txtTimeCountdown.Get(), text); }
    void SetTextRank(const std::string& text) { Write(txtRank.Get(), text); }
    void SetTextRank1(const std::string& text) { Write(txtRank1.Get(), text); }
    void SetTextRank2(const std::string& text) { Write(txtRank2.Get(), text); }
    void SetTextRank3(const std::string& text) { Write(txtRank3.Get(), text); }
    void SetTextSale(const std::string& text) { Write(txtSale.Get(), text); }
    void SetUI();
    void SetButtonIcon(bool blue);
    void SetEnableButton(bool enabled);
    void SetProset(float amount);
    void SetImgRank(int style);
    void SetAnimBtnWatchAds();
    void SetAnimBtnAdsFree();
    void StopAnimAds();

    // The period of the icon's replay: the configured pause plus the animation's own length.
    float ReplayPeriod() const;
    // Whether the viewport holds the button (always, without a viewport).
    bool InsideViewport() const;

protected:
    void OnEnable() override;
    void Start() override;

private:
    static void SetActive(engine::GameObject* object, bool on) {
        if (object) object->SetActive(on);
    }
    static void Write(engine::Text* text, const std::string& value) {
        if (text) text->SetText(value);
    }
    engine::SkeletonGraphic* Icon() const;
    bool MeasureTime();
    void Replay();
    void PlayOnce(const std::string& name);
    void CheckViewport();
};

}  // namespace game

#pragma once
// The doctor choice popup ("Moulds/UI/Map/UIChooseDoctor"): the player takes on a newly unlocked
// specialty (Id_Sick set by the opener) or a second doctor of a specialty that has one (LvUnlock set
// to that unlock's level), then picks a man or a woman; the confirmation saves the hire in the
// hospital's doctor record. Its steps are set up once, when first shown, so each opening is a fresh
// popup. Single: a second copy destroys itself. Owned by the popup opener; no timers of its own.
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "game/core/SceneInstance.h"
#include "game/popups/PopWindowsBase.h"

namespace game {

// Specialty colours of the hospitals' doctors; the value names are the skin suffixes.
enum class DotorChooseIDHos1 : int { purple = 0, blue = 1, red = 2, green = 3, yellow = 4 };
enum class DotorChooseIDHos2 : int { purple = 0, blue = 1, red = 2, green = 3, yellow = 4 };
enum class DotorChooseIDHos6 : int { purple = 0, blue = 1, red = 2, green = 3, yellow = 4 };

class UIChooseDoctor final : public PopWindowsBase {
public:
    const char* TypeName() const override { return "UIChooseDoctor"; }
    // The popup while it exists.
    static UIChooseDoctor* Instance() { return instance_.Get(); }

    engine::Handle<engine::SkeletonGraphic> _aniDoctorB, _aniDoctorG;
    // Cards, their pictures, names and button captions, by doctor number (entry 0 unused).
    std::vector<engine::Handle<engine::Image>> gr_DoctorSetSick, img_DoctorSetSick;
    std::vector<engine::Handle<engine::Image>> imgSelect;
    // 0: the gender step; 1: the specialty step.
    std::vector<engine::Handle<engine::GameObject>> _GrDoctor;
    std::vector<int> _lstiDSetNum;
    int Id_Sick = 0;
    int LvUnlock = 0;
    std::vector<engine::Handle<engine::Text>> txt_SetSick, txt_Btn;
    engine::Handle<engine::Text> txtInfoBoy, txtInfoGirl, txtNew;
    engine::Handle<engine::GridLayoutGroup> _gridLayoutGroup;
    engine::Handle<engine::Button> btnSetGenderDoctor;
    std::vector<engine::Sprite> sprSelect;
    int lvUnlock = 0;
    int lvUnlockBs2 = 0;
    int iDSetGender = 1;
    // Colour of each specialty by doctor number: hospital 1, hospital 6, every other hospital.
    std::vector<DotorChooseIDHos1> _ColorSickHos1;
    std::vector<DotorChooseIDHos2> _ColorSickHos2;
    std::vector<DotorChooseIDHos6> _ColorSickHos6;

    void ShowGrDoctor(bool gr1, bool gr2);
    void UnlockDoctor();
    void UpgradeNumDoctor();
    void SetShowDoctorSick();
    void SetNumDoctor(int id);
    void SetGenderDoctor(int id);
    void BtnSaveSetDoctor();
    void BtnSaveGenderDoctor();
    void OnClickBtnOutside() override {}
    void UpdateTopbar() override;

protected:
    void Awake() override;
    void Start() override;
    void RemoveButtonEvents() override;

private:
    void ShowCard(int number);
    void LayOutCards();
    std::string ColorOf(int id) const;

    static inline SceneInstance<UIChooseDoctor> instance_;
};

}  // namespace game

#pragma once
// The level's doctors: per sickness kind the owned doctors (0..2), how many are out, the genders of the
// free ones, the status light of each owned doctor above the staff door, and the door. Spawns a doctor
// that walks to a bed, examines and walks back. One per hospital object (Instance() is a
// SceneInstance); game time, main thread only.
#include <array>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "game/core/SceneInstance.h"
#include "game/devices/LayerHos.h"
#include "game/level/LevelActors.h"

namespace game {

class DoctorMovement;

// The skin colour of a doctor kind.
enum class DotorID { purple, blue, red, green, yellow };

class DoctorController final : public engine::ComponentOf<DoctorController>, public DoctorControllerHooks {
public:
    const char* TypeName() const override { return "DoctorController"; }

    std::vector<engine::Sprite> _SpritesDoctor;
    engine::Handle<engine::GameObject> _pON, _psDoor, _poDoor;
    std::vector<engine::Handle<engine::GameObject>> _pH0, _pH0_1, _pH, _pOff;
    std::vector<engine::Handle<engine::GameObject>> noticeDoctor;  // by kind 1..5 (entry 0 unused)
    std::vector<engine::Handle<engine::Image>> lightXuong, lightGan, lightTim, lightDaDay, lightTai;
    std::vector<engine::Handle<engine::GameObject>> doctorTemplates;  // by gender 0, 1
    std::vector<std::string> doctorTemplatePaths;
    engine::Handle<engine::GameObject> doctor;
    int ID_Bed = 0;
    int min_Xuong = 0, min_Gan = 0, min_Tim = 0, min_DaDay = 0, min_Tai = 0;
    int max_Xuong = 0, max_Gan = 0, max_Tim = 0, max_DaDay = 0, max_Tai = 0;
    std::vector<engine::Handle<engine::GameObject>> _Doctor;
    engine::Handle<engine::Animator> _AniDoor, _AniDoor2;
    engine::Handle<game::LayerHos> LayerHos;
    std::vector<int> Lst_Gender_1, Lst_Gender_2, Lst_Gender_3, Lst_Gender_4, Lst_Gender_5;
    float _timeCloseDoor = 0;
    bool _isOpen = false;
    std::array<DotorID, 6> _ColorSick{DotorID::purple, DotorID::purple, DotorID::blue,
                                      DotorID::red,    DotorID::green,  DotorID::yellow};

    static DoctorController* Instance() { return instance_.Get(); }

    // Doctors of a kind out and owned, the kind's gender queue and its lights; null outside 1..5.
    int* MinOf(int kind);
    int* MaxOf(int kind);
    std::vector<int>* GendersOf(int kind);
    std::vector<engine::Handle<engine::Image>>* LightsOf(int kind);

    void LoadInfo() override;
    void InsDoctor(int ID_Stick, int IdGender, int IdLight);
    void SetDoctorOnBed();
    bool CheckHaveDoctorLeaving() override;
    void OnLight(int ID_Stick, int ID_Doctor);
    void OffLight(int ID_Stick, int ID_Doctor);
    void OpenDoor();
    void CloseDoor();
    void RestartDoctor() override;
    void DoctorPause() override;
    void LoadDoctorPause() override;
    void LoadDoctorEndGame() override;
    void AniGameWin() override;
    void AniGameLose() override;
    int CountDoctor() override;
    // Destroys a doctor's object and drops it from `_Doctor`.
    void RemoveList(engine::GameObject* object);

    std::vector<DoctorMovement*> LiveDoctors() const;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void SetDoorLeaves(bool open);
    static inline SceneInstance<DoctorController> instance_;
};

}  // namespace game

#pragma once
// Base of every tappable station of a level: its device id (shared by the nurse's job queue, the
// patients' orders and the level tables), unlock level, upgrade-derived coins, work time and stock, the
// patient and doctor bound to it, and the tap that queues a nurse job. Kinds override the seven
// operations below. One component on the device's scene object, owned by the hospital object; runs
// on game time, main thread only.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/physics/Contact2D.h"

namespace game {

class DoctorMovement;
class CusObject;

class Devices : public engine::Component, public engine::PointerListener2D {
public:
    const char* TypeName() const override { return "Devices"; }

    static constexpr const char* kFirstTimeUseKey = "FirstTimeUseDevice";
    static constexpr const char* kShownLevelKey = "LV_Unlock";
    static constexpr const char* kRankKey = "RankDeviceItem";

    int Id_Devices = 0;
    int ID_Order = 0;
    int _ID_TableRevenue = 0;
    int _ID_TableDevices = 0;
    std::string _Name;
    int LevelUnlock = 0;
    int _LevelDevices_Old = 0;
    int _LevelDevices = 0;
    engine::Handle<engine::GameObject> _PointDevices;
    engine::Handle<DoctorMovement> _doctor;
    engine::Handle<CusObject> _cus;
    bool isStart = false;
    bool _isReady = false;
    bool _isWork = false;
    bool _isFinish = false;
    engine::Handle<engine::ParticleSystem> Eff_Buff;
    bool isUnlock = false;
    engine::Handle<engine::GameObject> _PointCheckMask;
    engine::Handle<engine::GameObject> _PointShowRing;
    engine::Handle<engine::GameObject> bubbleFirstTimeUse;
    int _Revenue = 0;
    int _Max = 0;
    int _Min = 0;
    float _wordTime = 0;
    float _time = 0;
    engine::Handle<engine::GameObject> objShowClick;
    // Set while the kind's animations are frozen by the pause pattern.
    bool isPause = false;

    // Queues a nurse job for this device.
    void ClickDevices();
    // Closes the in-level notice after a bed tap in hospital 1.
    void OffNoti();
    // Hides the first-use bubble after 2.5 s.
    engine::Routine HideBubbleFirst();

    virtual void OnDisableDevices();
    // The super machine booster: while it runs the work time is SuperMachineWorkTime (0 for kinds
    // without one); when it ends, kinds with one reload theirs from the tables.
    virtual void UsingBoostSuperMachine();
    virtual std::optional<float> SuperMachineWorkTime() const { return std::nullopt; }
    virtual void LoadInfo() {}
    // The kind's locked look (collider off, lock art); kinds without one keep the default.
    virtual void SetLock() {}
    virtual void LoadLevelUp() {}
    virtual void AddGroup() {}
    virtual void PauseDevices() {}
    virtual void StartPauseDevices() {}

    // True while the level runs: playing, neither paused nor ended.
    static bool LevelRuns();

    // What the nurse does at a station on arrival: takes its product, gives it what her tray holds,
    // returns an item, opens and closes it (the bin's lid), or serves it (the water machine). A kind
    // answers the acts it has; the base has none.
    enum class NurseAct { Take, Give, Return, Open, Close, Serve };
    virtual bool HasNurseAct(NurseAct act) const { return false; }
    // Runs the act; false, with a warning, when the kind has none.
    bool RunNurseAct(NurseAct act);

protected:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
    void OnMouseUp() override;

    // --- Steps of the loading pattern the kinds compose in LoadInfo ---
    // The upgrade rank, capped by the MaxRank of this device's upgrade row when `capByRow`.
    void LoadLevelDevices(bool capByRow);
    void LoadShownLevel();
    // The machines' opening steps: rank (capped by the row) and shown level, then, below LevelUnlock,
    // isUnlock cleared and SetLock; false when it locked.
    bool LoadLevelsOrLock();
    // Locked while the player's level is below LevelUnlock: isUnlock and the collider follow.
    void LoadLock();
    void LoadRevenue();
    void LoadWorkTime();
    void LoadStock();
    // One frame of work on game time: while _time is below _wordTime it advances and the call returns
    // true; once the work time is reached it returns false (the kind finishes).
    bool StepWorkTimer();
    // Stores the current level as the one shown, so the level-up sequence plays once per change.
    void StoreShownLevel();
    // The player's level has reached this device's unlock level.
    bool ReachedUnlockLevel() const;
    // The level-up check every kind's LoadLevelUp makes: the device is unlocked and its shown level
    // differs from the current one.
    bool NeedsLevelUpShow() const;
    // The level-up pattern: reloads, and when the shown level differs plays the sequence once (after
    // `delay` seconds the buff effect and the arrow-up sound) and stores the current level as shown.
    // Returns whether the sequence started.
    bool LevelUpShow(float delay);

    // The order-group contract: the device is unlocked for the player and its object is active.
    bool CanAddGroup() const;

    // Shows the first-use bubble once per installation for this device id.
    void ShowFirstUseBubble();
    // Each frame: pauses or resumes the kind by the level's state; true while the level runs.
    bool RunPausePattern();

    static std::string HospitalText();
    // The kind's side of RunNurseAct, only called for acts it has.
    virtual void OnNurseAct(NurseAct act) {}

private:
    void LoadUnlockRow();
    engine::Routine LevelUpSequence(float delay);
    bool subscribed_ = false;
};

}  // namespace game

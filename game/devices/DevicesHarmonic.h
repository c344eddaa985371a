#pragma once
// The weather machine (device 14): after the level's delay bad weather starts, waiting patients lose
// patience twice as fast while it runs, and the nurse (or the automatic mode, after 2 s) services the
// machine to end it; then the next delay starts. Owned by the hospital object; the delay counts only
// while the level runs, its short show waits are plain game-time waits. Main thread only.
#include <string>
#include <vector>

#include "engine/anim/ClipAnimation.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/render/Sprite.h"
#include "game/devices/Devices.h"

namespace game {

class DevicesHarmonic : public engine::ComponentOf<DevicesHarmonic, Devices> {
public:
    const char* TypeName() const override { return "DevicesHarmonic"; }

    // The levels on which the delay also counts during a tutorial.
    static constexpr int kTutorialWeatherLevels[] = {20, 53, 129, 295};
    static constexpr float kStartDelay = 0.25f;
    static constexpr float kAutomaticEnd = 2.f;

    engine::Handle<engine::SkeletonAnimation> _animation;
    engine::Handle<engine::SkeletonAnimation> _Rain;
    std::string idle = "idle", action = "action";
    std::string idle1 = "idle1", idle2 = "idle2", action1 = "action1", action2 = "action2";
    std::string _NameWeatherOn = "WeatherOn", _NameWeatherOff = "WeatherOff";
    engine::Handle<engine::ParticleSystem> _effect;
    engine::Handle<engine::ParticleSystem> _effect_Hot;
    float _timeWeather = 0;
    bool isWeather = false;
    bool isAutomatic = false;
    engine::Handle<engine::GameObject> _advertise_Weather;
    engine::Handle<engine::GameObject> _ActiveAuto;
    engine::Handle<engine::ClipAnimation> aniSun;
    std::vector<engine::Sprite> _SprWeather;
    std::vector<engine::Handle<engine::GameObject>> _Light;
    bool isCheckStartWeather = false;

    // Ends the weather; the nurse's action at the machine and the automatic mode call it.
    void StartDevicesHarmonic();
    void StartWeather();
    // The per-frame delay counter.
    void CusRequest();
    void ShowLight(bool on);
    void SetAnim(engine::SkeletonAnimation* animation, int track, const std::string& name, bool loop,
                 float scale);

    void LoadInfo() override;
    void LoadLevelUp() override;

protected:
    void Update() override;

private:
    engine::Routine IeDelayOffSun();
    engine::Routine IeDelayAniAuto();
    engine::Routine IEDeLayStartWeather();
    engine::Routine DelayRain();
    engine::Routine DelayAutomatic();

    // Row 1 of the upgrade table's automatic devices: its unlock level and owned-mode key, or false.
    static bool AutomaticRow(int& levelUnlock, int& id);
    bool BelowUnlock() const;
    void WeatherLoop(bool start);
    void SetSprite(int index);
    void StopWeatherRoutines();

    engine::RoutineId startRoutine_{}, rainRoutine_{}, offSunRoutine_{};
};

}  // namespace game

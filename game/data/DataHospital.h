#pragma once
// One hospital's progress (prefix "hospital" + id): stars, gift flags, the last doctor choice, and the
// key-addressed upgrade values that the upgrade accessors read and write after setting Key (and
// Default for a read). Owns the hospital's upgrade and decoration record stores and names them.
// Created on demand and owned by the data model; main thread only.
#include <string>

#include "game/data/DataDecorateSync.h"
#include "game/data/DataManagerBase.h"
#include "game/data/DataUpgrade.h"

namespace game {

class DataHospital : public DataManagerBase {
public:
    int Id = 0;
    DataUpgrade dataUpgrade;
    DataDecorateSync dataDecorate;

    void SetPrefix(const std::string& prefix) override;
    // Also empties the upgrade store's shared base maps (not its records); decorations stay.
    void DeleteAll() override;

    int TotalStars() { return GetInt("TotalStar", 0); }
    void TotalStars(int value) { SetInt("TotalStar", value); }
    int CompleteStar1() { return GetInt("CompleteStar1", 0); }
    void CompleteStar1(int value) { SetInt("CompleteStar1", value); }
    int CompleteStar2() { return GetInt("CompleteStar2", 0); }
    void CompleteStar2(int value) { SetInt("CompleteStar2", value); }
    int CompleteStar3() { return GetInt("CompleteStar3", 0); }
    void CompleteStar3(int value) { SetInt("CompleteStar3", value); }
    int HospitalGift() { return GetInt("HospitalGift", 0); }
    void HospitalGift(int value) { SetInt("HospitalGift", value); }
    int Lv_UpDoctor() { return GetInt("Lv_UpDoctor", 0); }
    void Lv_UpDoctor(int value) { SetInt("Lv_UpDoctor", value); }
    int RankHospital() { return GetInt("RankHospital", 0); }
    void RankHospital(int value) { SetInt("RankHospital", value); }

    const std::string& Key() const { return key_; }
    void Key(std::string key) { key_ = std::move(key); }
    float Default() const { return default_; }
    void Default(float value) { default_ = value; }

    // The six decimal accessors behave alike; their names tell the caller's purpose.
    float SpeedDoctorHealing() { return KeyedFloat(); }
    void SpeedDoctorHealing(float value) { SetKeyedFloat(value); }
    float Device() { return KeyedFloat(); }
    void Device(float value) { SetKeyedFloat(value); }
    float Revenue() { return KeyedFloat(); }
    void Revenue(float value) { SetKeyedFloat(value); }
    float DeviceAuto() { return KeyedFloat(); }
    void DeviceAuto(float value) { SetKeyedFloat(value); }
    float Patience() { return KeyedFloat(); }
    void Patience(float value) { SetKeyedFloat(value); }
    float LevelRank() { return KeyedFloat(); }
    void LevelRank(float value) { SetKeyedFloat(value); }
    std::string Doctor() { return GetString(key_, ""); }
    void Doctor(const std::string& value) { SetString(key_, value); }

private:
    float KeyedFloat() { return GetFloat(key_, default_); }
    void SetKeyedFloat(float value) { SetFloat(key_, value); }

    std::string key_;
    float default_ = 0.0f;
};

}  // namespace game

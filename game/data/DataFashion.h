#pragma once
// The nurse's wardrobe (prefix "fashion"): owned items per part type, the worn item of each slot, the
// fashion-quest progress, the watch-ads outfit counters and the counters and bonuses of completed
// outfit sets. The owned items are one JSON text under the text key "fashion" and are logged per part
// type under the category "fashion". Owned by the data model; main thread only.
#include <optional>
#include <string>
#include <vector>

#include "game/data/DataManagerBase.h"
#include "game/data/ModelFashionData.h"

namespace game {

class DataFashion : public DataManagerBase {
public:
    using FashionList = std::vector<ModelFashionData>;
    using Records = OrderedDict<FashionList>;  // part type in decimal -> owned items
    static constexpr const char* kRecordsKey = "fashion";

    std::string StorageKeyPrefix() const override { return "fashion"; }
    // Also drops the owned-item map, so a reload (after a server snapshot) reads it again.
    void LoadAllDatas(std::string_view intDatas = {}, std::string_view floatDatas = {},
                      std::string_view stringDatas = {}) override;

    int currentHead() { return GetInt("fashion_Head", 0); }
    void currentHead(int v) { SetInt("fashion_Head", v); }
    int currentBody() { return GetInt("fashion_Body", 0); }
    void currentBody(int v) { SetInt("fashion_Body", v); }
    int currentShoes() { return GetInt("fashion_Shoer", 0); }
    void currentShoes(int v) { SetInt("fashion_Shoer", v); }
    int currentAccessory() { return GetInt("fashion_Accessory", 0); }
    void currentAccessory(int v) { SetInt("fashion_Accessory", v); }
    int countItemCollect() { return GetInt("fashion_ItemCollect", 0); }
    void countItemCollect(int v) { SetInt("fashion_ItemCollect", v); }
    int receivingGifts() { return GetInt("fashion_receivingGifts", 1); }
    void receivingGifts(int v) { SetInt("fashion_receivingGifts", v); }
    int CurrentRank() { return GetInt("CurrentRank", receivingGifts()); }
    void CurrentRank(int v) { SetInt("CurrentRank", v); }
    int IdFashionRadom() { return GetInt("IdFashionRadom", 0); }
    void IdFashionRadom(int v) { SetInt("IdFashionRadom", v); }
    int CountAdsFS() { return GetInt("CountAdsFS", 0); }
    void CountAdsFS(int v) { SetInt("CountAdsFS", v); }
    int CountAdsFSToday() { return GetInt("CountAdsFSToday", 0); }
    void CountAdsFSToday(int v) { SetInt("CountAdsFSToday", v); }
    int TotalFashionAds() { return GetInt("TotalFashionAds", 0); }
    void TotalFashionAds(int v) { SetInt("TotalFashionAds", v); }
    int TotalAdsFSWatched() { return GetInt("TotalAdsFSWatched", 0); }
    void TotalAdsFSWatched(int v) { SetInt("TotalAdsFSWatched", v); }

    const std::string& Key() const { return key_; }
    void Key(std::string key) { key_ = std::move(key); }
    int SetSuit() { return GetInt(key_, 0); }
    void SetSuit(int v) { SetInt(key_, v); }
    float SetPlusFashion() { return GetFloat(key_, 0.0f); }
    void SetPlusFashion(float v) { SetFloat(key_, v); }

    // The owned items of a part type, or null when that part was never granted.
    const FashionList* GetListFashionData(int id);
    // A copy of the owned record, or {itemId, type, 0, 0, 0, 0} (not stored).
    ModelFashionData GetFashionData(int itemId, int type);
    void SetModelFashion(int id, const ModelFashionData& _modeFashion);
    void SetData(int id, const FashionList& _modelFashionData);
    void SaveFashionData(int id, const FashionList& _modelFashionData);
    void SaveFashionDatas();
    Records LoadFashionData();
    std::string FashionDataToJson();
    void AddChangedData(int id, const FashionList& modelFashionData);

    // Grants an item and completes an outfit set when the other two of head, body and shoes hold an
    // ungrouped item of the same clan.
    void AddFashion(int iD, int intType);
    void CoutItem(int iD, int intType);
    void SetRank();
    void SetFullFashion(int idClan);
    void PlusFashion(int idClan, int plus);

private:
    Records& RecordsMap();

    std::optional<Records> dictModelFashionData;
    std::string key_;
};

}  // namespace game

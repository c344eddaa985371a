// ConnectDB's shared tables: the wardrobe tables and the outfit offered at random, the skin names,
// the decoration cache and the settings handed to the ads and the store.
#include <gtest/gtest.h>

#include <set>

#include "engine/io/Random.h"
#include "game/core/ConnectDB.h"
#include "game/popups/UIController.h"
#include "game/profile/McFashions.h"
#include "game/services/ConfigAdsInter.h"
#include "game/store/AdsFreeManager.h"
#include "tests/game/core/tables/TableWorld.h"

namespace game {
namespace {

class SharedTables : public ::testing::Test {
protected:
    // `rows` items in each of the four slot tables, keyed 0..rows-1, each item's ID = 100 * slot + key.
    void WriteWardrobe(int rows) {
        const char* slots[] = {"FashionHair", "FashionBody", "FashionShoer", "FashionAccessory"};
        for (int s = 0; s < 4; ++s) {
            std::string text = "{";
            for (int k = 0; k < rows; ++k)
                text += (k ? ", \"" : "\"") + std::to_string(k) +
                        "\": {\"ID\": " + std::to_string(100 * (s + 1) + k) + "}";
            world.Override(slots[s], text + "}");
        }
        ConnectDB::LoadDataFashion();
    }
    // The player owns (Unlock 1) the four parts of outfit k.
    void Own(int k) {
        for (int part = 1; part <= 4; ++part) {
            const auto* owned = world.data->m_DataFashion().GetListFashionData(part);
            DataFashion::FashionList list = owned ? *owned : DataFashion::FashionList{};
            list.push_back(ModelFashionData(100 * part + k, part, 1, 0, 0, 0));
            world.data->m_DataFashion().SaveFashionData(part, list);
        }
    }
    std::set<int> Draws(int times) {
        std::set<int> seen;
        for (int i = 0; i < times; ++i) {
            world.data->m_DataFashion().IdFashionRadom(0);
            ConnectDB::RandomIDFashion();
            seen.insert(world.data->m_DataFashion().IdFashionRadom());
        }
        return seen;
    }
    test::TableWorld world;
};

TEST_F(SharedTables, GetTableFashionKnowsOnlyTheFourSlots) {
    EXPECT_EQ(ConnectDB::GetTableFashion(1), nullptr);  // not read yet
    ConnectDB::LoadDataFashion();
    EXPECT_EQ(ConnectDB::GetTableFashion(0), nullptr);
    EXPECT_EQ(ConnectDB::GetTableFashion(5), nullptr);
    EXPECT_EQ(ConnectDB::GetTableFashion(2), &*ConnectDB::dictFashionBody);
}

TEST_F(SharedTables, RandomOutfitCandidatesAreTwoAndSevenOnwards) {
    engine::Random::Seed(7);
    WriteWardrobe(7);
    EXPECT_EQ(Draws(10), (std::set<int>{2}));
    WriteWardrobe(10);
    EXPECT_EQ(Draws(60), (std::set<int>{2, 7, 8, 9}));
    Own(2);
    EXPECT_EQ(Draws(40), (std::set<int>{7, 8, 9}));  // an outfit with an owned part is never offered
    for (int k : {7, 8, 9}) Own(k);
    EXPECT_EQ(Draws(5), (std::set<int>{0}));
    WriteWardrobe(2);  // key 2 is a candidate whatever the size: a wardrobe without it is faulty data
    EXPECT_THROW(ConnectDB::RandomIDFashion(), game::TableLoadError);
}

TEST_F(SharedTables, RandomOutfitKeepsAnIncompleteCurrentSet) {
    WriteWardrobe(10);
    Own(1);  // every slot has an owned list
    auto& fashion = world.data->m_DataFashion();
    fashion.IdFashionRadom(8);
    ConnectDB::RandomIDFashion();
    EXPECT_EQ(fashion.IdFashionRadom(), 8);  // outfit 8 is not owned whole: it stays offered
    Own(8);
    fashion.CountAdsFS(3);
    ConnectDB::RandomIDFashion();
    EXPECT_NE(fashion.IdFashionRadom(), 8);  // complete: a new one is drawn
    fashion.IdFashionRadom(12);              // beyond the body table, while ads were watched
    ConnectDB::RandomIDFashion();
    EXPECT_EQ(fashion.IdFashionRadom(), 12);
}

TEST_F(SharedTables, RandomOutfitIsOffWhenTheSwitchIs) {
    WriteWardrobe(10);
    world.config->tableGameConfig.OpenChangeFahion = 0;
    world.data->m_DataFashion().IdFashionRadom(0);
    ConnectDB::RandomIDFashion();
    EXPECT_EQ(world.data->m_DataFashion().IdFashionRadom(), 0);
}

TEST_F(SharedTables, SkinNamesAreIndexedByRowKey) {
    world.Override("FashionName", R"({"1": {"Hair": "h1", "Leg": "l1"}, "0": {"Hair": "h0"}, "2": {}, "3": {},
                                      "4": {}, "5": {"Head": "x5"}})");
    ConnectDB::LoadFashionName();
    ASSERT_EQ(GameSetting::Hair.size(), 6u);
    EXPECT_EQ(GameSetting::Hair[0], "h0");
    EXPECT_EQ(GameSetting::Hair[1], "h1");
    EXPECT_EQ(GameSetting::Leg[1], "l1");
    EXPECT_EQ(GameSetting::Head[5], "x5");
    world.Override("FashionName", R"({"0": {}, "7": {}})");  // keys must run 0..count-1
    EXPECT_THROW(ConnectDB::LoadFashionName(), TableLoadError);
    EXPECT_EQ(GameSetting::Hair.size(), 6u);  // the previous names stay
}

TEST_F(SharedTables, NewSkinNamesRedressAndShowTheMenuCharacter) {
    world.Override("FashionName", R"({"0": {"Hair": "h0"}})");
    ConnectDB::LoadFashionName();  // no popup opener yet: nothing to dress
    auto* opener = engine::GameObject::Create("UIController")->AddComponent<UIController>();
    McFashions* model = opener->_McFashions.Get();
    ASSERT_NE(model, nullptr);
    ASSERT_FALSE(model->gameObject()->activeSelf());
    const int dressed = model->dressCount;
    ConnectDB::LoadFashionName();
    EXPECT_EQ(model->dressCount, dressed + 1);
    EXPECT_FALSE(model->checkSet);
    EXPECT_TRUE(model->gameObject()->activeSelf());
}

TEST_F(SharedTables, DecorationsAreReadOnlyWhenTheHospitalChanges) {
    world.Override("Decorate_Hos1", R"({"1": {"ID": 1, "Star": 2}})");
    world.Override("Decorate_Hos2", R"({"1": {"ID": 1, "Star": 5}})");
    world.SetPlayer(1, 0, 1);
    ConnectDB::LoadDataDecorate();
    EXPECT_EQ(ConnectDB::dictDecorate.at(1).Star, 2);
    world.Override("Decorate_Hos1", R"({"1": {"ID": 1, "Star": 3}})");
    ConnectDB::LoadDataDecorate();  // same hospital: not read again
    EXPECT_EQ(ConnectDB::dictDecorate.at(1).Star, 2);
    world.SetPlayer(1, 0, 2);
    ConnectDB::LoadDataDecorate();
    EXPECT_EQ(ConnectDB::dictDecorate.at(1).Star, 5);
    world.SetPlayer(1, 0, 1);
    ConnectDB::LoadDataDecorate();  // back again: read again
    EXPECT_EQ(ConnectDB::dictDecorate.at(1).Star, 3);
}

TEST_F(SharedTables, AdRowsReachTheirSettingsAndMissingRowsKeepThem) {
    world.Override("AdsMoreRemote",
                   R"({"MoreCoin": {"type": 1, "Limit": 4, "RewardGemIAA": 250, "Condition": 7}})");
    AdsFreeManager::limitAdsGem = 11;
    ConnectDB::LoadConfigdicAdsUpgrade();
    EXPECT_EQ(AdsFreeManager::limitAdsCoin, 4);
    EXPECT_EQ(AdsFreeManager::RewardCoinIAA, 250);  // the coin row uses the gem column names
    EXPECT_EQ(AdsFreeManager::ConditionCoin, 7);
    EXPECT_EQ(AdsFreeManager::limitAdsGem, 11);  // no "MoreGem" row: unchanged

    world.Override("AdsInterRemote", R"({"GameWin": {"FrequencyT0": 3}})");
    ConfigAdsInter::_adsGamelose = AdsInterRemote{};
    ConfigAdsInter::_adsGamelose->FrequencyT0 = 9;
    ConnectDB::LoadDataAdsInterRemote();
    EXPECT_EQ(ConfigAdsInter::_adsGamewin->FrequencyT0, 3);
    EXPECT_FALSE(ConnectDB::_adsLose.has_value());
    EXPECT_EQ(ConfigAdsInter::_adsGamelose->FrequencyT0, 9);
    world.Override("AdsInterRemote", R"({"GameWin": {"FrequencyT0": 5}})");
    ConnectDB::LoadDataAdsInterRemote();  // parsed once per run
    EXPECT_EQ(ConfigAdsInter::_adsGamewin->FrequencyT0, 3);
}

}  // namespace
}  // namespace game

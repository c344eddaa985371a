// The season schedule: the request after login, the reply's checks and the stored season.
#include <ctime>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/core/GameConfigManager.h"
#include "game/daily/SeasonPassManager.h"
#include "game/data/DataManager.h"
#include "game/data/DataUtils.h"
#include "game/startup/APIRequests.h"
#include "game/startup/APIServerManager.h"
#include "game/startup/DateTimeUtils.h"
#include "game/startup/DownloadBundle.h"
#include "game/startup/ScheduleReply.h"
#include "game/startup/TimeUtils.h"

namespace game {
namespace {

constexpr const char* kCategory = "SeasonPass";
// Tutorials set back to 0 when a season with a new id is stored, so they count as not done for it.
constexpr const char* kSeasonTutorials[] = {"TutorialSSP", "TutorialSSPFull", "TutorialSSPIntro"};

}  // namespace

void SeasonPassManager::GetDataSSP() {
    APIServerManager* client = APIServerManager::Instance();
    if (!client) {
        // With no client there will be no reply to wait for, so the flag is raised at once and the
        // stored season can show.
        ShowSeasonPass = true;
        return;
    }
    client->SendPostAPI(
        APIBase::New<APIGetSeasonPass>(), [](APIResultBase& reply) { OnScheduleReply(reply); },
        [](std::int64_t code, const std::string& error) {
            ENGINE_LOG_WARNING(kCategory, "schedule request failed ({}): {}; the stored season is used", code,
                               error);
            ShowSeasonPass = true;
        });
}

void SeasonPassManager::OnScheduleReply(const APIResultBase& reply) {
    ApplyScheduleReply<SeasonPassConfig>(reply, kCategory, &SeasonPassConfig::id_ssp,
                                         [](const SeasonPassConfig& config) { LoadData(config); });
}

void SeasonPassManager::LoadData(const SeasonPassConfig& config) {
    DataModel* model = DataManager::GetDataModel();
    DateTime start;
    // The start is parsed before anything is written, so an unreadable date leaves the stored
    // season and its records untouched.
    if (!model || !DateTimeUtils::TryParseExactFormat(config.time_from, start)) {
        ENGINE_LOG_WARNING(kCategory, "season {} has no readable start \"{}\"", config.id, config.time_from);
        return;
    }
    if (!(TimeUtils::GetStableLocalTime() > start)) return;  // not begun: nothing is stored yet
    // This comparison must come before kKeyID is overwritten below, or a new season would look
    // like the stored one and keep its progress. With 7 stored, a config with id 8 resets the
    // records; receiving 8 again keeps them.
    if (config.id != ID()) {
        // Deleting the saved record first makes the reload start from an empty one.
        DataUtils::DeleteKey(model->seasonPass.StorageSSPKey());
        model->seasonPass.LoadAllDatas();
        if (DataManager* manager = DataManager::GetInstance())
            for (const char* tutorial : kSeasonTutorials) manager->SetTutorial(tutorial, 0);
    }
    // The schedule is written even when the id is unchanged, so a moved end time or a new bundle
    // takes effect without resetting progress.
    model->iap.SetString(kKeyTime, config.time_to);
    model->iap.SetString(kKeyTimeStart, config.time_from);
    model->iap.SetInt(kKeyID, config.id);
    model->iap.SetInt(kKeyIDBundle, config.id_bundle);
    model->iap.SetInt(kKeyIDSeasonPass, config.id_ssp);
    // Must follow the same pattern as the fallback name in LoadObject, which rebuilds it from the
    // stored bundle number in a later run.
    nameBundle = "seasonpass" + std::to_string(config.id_bundle);
    // A bundle is given up only if it has a number, has no link and its saved flag differs from
    // the config's flag_download. Bundle 0, or a flag that already matches, goes on to the queue
    // even without a link.
    if (config.id_bundle != 0 && config.link_download.empty() &&
        engine::Prefs::GetString(DownloadBundle::FlagKey(config.id_bundle)) != config.flag_download) {
        // Nothing could fetch it, and a queued item without a link never ends: the built-in screens.
        ENGINE_LOG_WARNING(kCategory, "season {} names bundle {} without a link", config.id,
                           config.id_bundle);
        ShowSeasonPass = true;
        return;
    }
    // ShowSeasonPass is not raised on this path; the season's details are handed to the download
    // queue instead.
    DownloadBundle::QueueSeasonPass(
        BundleSchedule{config.id, config.id_bundle, config.flag_download, config.link_download});
}

void SeasonPassManager::GetIDFashion(int) {
    const GameConfigManager* config = GameConfigManager::Instance();
    if (!config) return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // The month comes from the device's clock and time zone. If the conversion fails, IDFashion
    // keeps its earlier value.
    if (!localtime_r(&now, &local)) return;
    const TableGameConfig& c = config->tableGameConfig;
    const int byMonth[12] = {c.IDFashionT1, c.IDFashionT2,  c.IDFashionT3,  c.IDFashionT4,
                             c.IDFashionT5, c.IDFashionT6,  c.IDFashionT7,  c.IDFashionT8,
                             c.IDFashionT9, c.IDFashionT10, c.IDFashionT11, c.IDFashionT12};
    // tm_mon counts from 0, so June is 5 and picks IDFashionT6.
    IDFashion = byMonth[local.tm_mon];
}

}  // namespace game

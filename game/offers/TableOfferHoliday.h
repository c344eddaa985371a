#pragma once
// The two holiday offers' windows and rules ("Holiday_Offer"), rows in file order.
// Least form: the rows as the owning subsystem reads them; its logic comes with that subsystem.
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct OfferHolidayItemData {
    int ID = 0;
    int Template = 0;
    std::string Name;
    std::string Day;
    int Status = 0;
    int ButtonMap = 0;
    int ShowStoreShop = 0;
    int Noads = 0;
    int WinShow = 0;
    int LoseShow = 0;
    int NumPopup = 0;
    int BuyInTime = 0;
    std::string Count_Time;
    std::string Time_Start;
    std::string Time_End;
};
GAME_TABLE_ROW(OfferHolidayItemData, ID, Template, Name, Day, Status, ButtonMap, ShowStoreShop, Noads,
               WinShow, LoseShow, NumPopup, BuyInTime, Count_Time, Time_Start, Time_End)

class TableOfferHoliday {
public:
    static constexpr const char* TABLE_NAME = "Holiday_Offer";

    static TableOfferHoliday LoadLocalCfg();

    std::vector<OfferHolidayItemData> datas;
};

}  // namespace game

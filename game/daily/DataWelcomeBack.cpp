#include "game/daily/DataWelcomeBack.h"

namespace game {
namespace {

// The stored key of each counter by kind (row) and day (column); empty where none is kept.
constexpr const char* kCounters[4][3] = {{"PointTask1_D1", "PointTask1_D2", "PointTask1_D3"},
                                         {"", "PointTask2_D2", "PointTask2_D4"},
                                         {"", "PointTask3_D2", "PointTask3_D3"},
                                         {"", "PointTask4_D2", "PointTask4_D3"}};

const char* Counter(int kind, int day) {
    if (kind < 1 || kind > 4 || day < 1 || day > 3) return "";
    return kCounters[kind - 1][day - 1];
}

}  // namespace

int DataWelcomeBack::Point(int kind, int day) {
    const std::string key = Counter(kind, day);
    return key.empty() ? 0 : GetInt(key, 0);
}

void DataWelcomeBack::AddPoint(int kind, int day, int value) {
    const std::string key = Counter(kind, day);
    if (!key.empty()) SetInt(key, GetInt(key, 0) + value);
}

}  // namespace game

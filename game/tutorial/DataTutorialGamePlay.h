#pragma once
// The tutorial records of the map ("TutorialsMap") and of each hospital's levels ("Tutorials" +
// hospital id): arrays of tutorials, each a level, a show type, its completion key and its steps.
// Absent members take the defaults below.
#include <optional>
#include <string>
#include <vector>

#include "game/core/TableReader.h"

namespace game {

struct ItemConversation {
    int Type = 1;
    int direction = 1;
    int TextTMP = 0;
    std::string I2KeyConversation;
    std::string I2KeyConversationTMP;
    std::vector<float> Vector2Pos;
    int sizeDelta = 0;
};
GAME_TABLE_ROW(ItemConversation, Type, direction, TextTMP, I2KeyConversation, I2KeyConversationTMP,
               Vector2Pos, sizeDelta)

struct Target {
    int idTarget = 0;
    int numPos = 0;
    std::vector<float> Scale;
    int Pos = 0;
};
GAME_TABLE_ROW(Target, idTarget, numPos, Scale, Pos)

struct ItemStepTutorial {
    int ID = 0;
    int IdOrder = 0;
    int LayerCanvas = 0;
    bool isBlock = false;
    std::vector<int> LstOrder;
    int TypeInitCus = 0;
    int IdFoodTray = 0;
    int IdTypeCus = 0;
    bool isMoveNurse = false;
    int typeWaitShowStep = 0;
    int InitCus = 0;
    float timeWaitShowStep = 0;
    bool isHideNavi = true;
    int TypeClick = 0;
    bool timeCus = false;
    int idAction = 0;
    bool isBlur = false;
    int typeDelayNextStep = 0;
    float timeWaitShowNextStep = 0;
    std::optional<ItemConversation> conversation;
    int numTypeTarget = 0;
    std::vector<Target> LstTarget;
    bool isFinish = false;
    bool isShowTapToContinue = false;
    bool isSkip = false;
};
GAME_TABLE_ROW(ItemStepTutorial, ID, IdOrder, LayerCanvas, isBlock, LstOrder, TypeInitCus, IdFoodTray,
               IdTypeCus, isMoveNurse, typeWaitShowStep, InitCus, timeWaitShowStep, isHideNavi, TypeClick,
               timeCus, idAction, isBlur, typeDelayNextStep, timeWaitShowNextStep, conversation,
               numTypeTarget, LstTarget, isFinish, isShowTapToContinue, isSkip)

struct DataTutorialGamePlay {
    int Level = 0;
    int TypeShow = 0;
    std::string KeySaveTut;
    std::vector<ItemStepTutorial> ListTutorial;
};
GAME_TABLE_ROW(DataTutorialGamePlay, Level, TypeShow, KeySaveTut, ListTutorial)

// The map list has the same fields as the level list.
struct DataTutorialMap {
    int Level = 0;
    int TypeShow = 0;
    std::string KeySaveTut;
    std::vector<ItemStepTutorial> ListTutorial;
};
GAME_TABLE_ROW(DataTutorialMap, Level, TypeShow, KeySaveTut, ListTutorial)

}  // namespace game

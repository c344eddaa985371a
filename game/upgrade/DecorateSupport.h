#pragma once
// Small shared steps of the decoration screens: the stores they read and write, the opener's input
// overlay, the top bar's card and smile anchors, and table positions. Main thread only.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace game {

class DataCurrency;
class DataHospital;
class DataWorldmap;
struct ItemDecorCfg;

namespace decor {

// The current hospital id and the player's global level.
int Hospital();
int Level();
// The stores of the current world map and hospital; null before the data model exists.
DataWorldmap* World();
DataHospital* HospitalStore(int hospital);
DataCurrency* Currency();

// The opener's full-screen input overlay (nothing without an opener).
void Overlay(bool shown);
bool OverlayShown();

// A table position "x,y,z" read with "." as the decimal separator; missing parts read as 0.
engine::Vec3 ParsePosition(const std::string& text);

// The top bar's card and smile icons, and its smile counter; null without a bar.
engine::GameObject* CardAnchor();
engine::GameObject* SmileAnchor();
void RefreshSmiles();
void RefreshCards();
// The top bar showing only the card count (taps blocked), its card text, its canvas's sorting layer
// and its order among the popups.
void TopbarCardView();
void TopbarCardText(const std::string& text);
void TopbarSortingLayer(const std::string& layer);
void TopbarOrder(int order);

// The map HUD's device-button notice dot, its re-check and its Play.
void HudNoticeDot(bool shown);
void HudCheckNoticeDevice();
void HudPlay();
// A new hospital restarts the starter pack and the new-beginning offer.
void ResetOffers();

// The world map's and the hospital's records of a decoration.
bool IsFinished(int hospital, int id);
bool OldShown(int id);

}  // namespace decor
}  // namespace game

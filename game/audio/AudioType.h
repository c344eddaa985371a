/*
 * Expands one list of clips into two things that must agree: the enumerators with their numbers,
 * and a compile-time array pairing each enumerator with its own spelling. The list macro takes the
 * name of another macro as X and applies it to each entry, so a clip is added or renamed in one
 * place. Both expansions happen here, and the list is undefined afterwards, so other code reaches
 * the texts through EnumNames or AudioName. Renaming an entry changes its text too, and with it
 * the string that clip lists and channels are matched by.
 */
#pragma once
// The names of the game's sound clips. Each value's name is the clip's name and the name of the
// playback channel that plays it; the numbers follow the order the clips were added in and are kept.
#include <array>
#include <string>
#include <string_view>
#include <utility>

#include "game/core/EnumText.h"

namespace game {

// clang-format off
#define AUDIO_TYPE_LIST(X) \
    X(None, 0) X(Music_map, 1) X(Music_gameplay, 2) X(Music_gameplay2, 3) X(Music_gameplay3, 4) \
    X(Sound_click_button, 5) X(Sound_click_device, 6) X(Sound_gamewin, 7) X(Sound_show_bubble, 8) \
    X(Sound_click_bin, 9) X(Sound_time_clock, 10) X(Sound_upgrade_effect, 11) X(Sound_click_close, 12) \
    X(Sound_click_play, 13) X(Sound_appear_car, 14) X(Sound_popup_goal, 15) X(Sound_popup_text, 16) \
    X(Sound_open_door, 17) X(Sound_close_door, 18) X(Sound_bed, 19) X(Sound_appear_green_circle, 20) \
    X(Sound_random_cough, 21) X(Sound_red_light, 22) X(Sound_green_light, 23) X(Sound_green_energy, 24) \
    X(Sound_teleport_to_bed, 25) X(Sound_coin, 26) X(Sound_key, 27) X(Sound_popup_doctor_face, 28) \
    X(Sound_pills, 29) X(Sound_keyboard, 30) X(Sound_appear_button_continue, 31) \
    X(Sound_appear_coin, 32) X(Sound_coin_appear, 33) X(Sound_coin_moving, 34) X(Sound_Counting, 35) \
    X(Sound_fireworks, 36) X(Sound_key_appear_near_star, 37) X(Sound_last_coin, 38) \
    X(Sound_pop_up_menu_congrats, 39) X(Sound_rise_up, 40) X(Sound_star_congratulation, 41) \
    X(SoundKeyBox1, 42) X(Sound_appear_box, 43) X(Sound_heart, 44) X(SoundKeyBox2, 45) \
    X(Sound_key_appear_near_star2, 46) X(Sound_steps_doctor, 47) X(Sound_steps_nurse, 48) \
    X(Sound_steps_patient, 49) X(Sound_open_box_gamewin, 50) X(Sound_ECG_full, 51) \
    X(Sound_ECG_start, 52) X(Sound_ECG_working, 53) X(Sound_ECG_slide, 54) X(Sound_ECG_end, 55) \
    X(Sound_CDFI_full, 56) X(Sound_CDFI_start, 57) X(Sound_CDFI_working, 58) X(Sound_CDFI_end, 59) \
    X(Sound_document_machine, 60) X(Sound_injection_machine_start, 61) X(Sound_circle_yellow_oh, 62) \
    X(Sound_circle_yellow_time, 63) X(Sound_circle_red_oh, 64) X(Sound_circle_red_time, 65) \
    X(Sound_circle_running_out_time, 66) X(Sound_circle_running_patient_left, 67) \
    X(Sound_injection_machine_full, 68) X(Sound_injection_machine_working, 69) X(Sound_switch_item, 70) \
    X(Sound_slide_doctor, 71) X(Sound_show_popup, 72) X(Sound_show_map_buttons, 73) \
    X(Sound_water_machine_start, 74) X(Sound_water_machine_working, 75) X(Sound_water_machine_end, 76) \
    X(Sound_maytiettrung_start, 77) X(Sound_maytiettrung_working, 78) X(Sound_maytiettrung_end, 79) \
    X(Sound_gamelose, 80) X(Sound_download, 81) X(Sound_break_heart, 82) X(demo_smile_flex_sun, 83) \
    X(demo_smile_flying, 84) X(Sound_coin_counting, 85) X(Sound_coin_flying, 86) \
    X(Sound_coin_rise_up, 87) X(Sound_gem_counting, 88) X(Sound_gem_flying, 89) X(Sound_gem_rise_up, 90) \
    X(Weather_Rain_loop, 91) X(Weather_Snow_loop, 92) X(Weather_Sunshine_loop, 93) \
    X(Weather_Sun_random, 94) X(Weather_Thunder_random, 95) X(Weather_machine, 96) \
    X(Machine_TestTube_Start, 97) X(Machine_TestTube_Working, 98) X(Machine_TestTube_End, 99) \
    X(Achievement_Game_Cartoon, 100) X(Car_open_door, 101) X(Car_close_door, 102) X(Car_engine, 103) \
    X(Car_leaving, 104) X(Door_slide_open, 105) X(Door_slide_close, 106) X(Door_gate_open, 107) \
    X(Door_gate_close, 108) X(Patiend_riding, 109) X(Siren_red_lamp, 110) X(Sound_Click_Confirm, 111) \
    X(Sound_tap_MiniGame, 112) X(Sound_Load_Minigame, 113) X(Sound_winminigame, 114) \
    X(Sound_Boy_Adult_red, 115) X(Sound_Boy_Adult_yellow, 116) X(Sound_Boy_old_red, 117) \
    X(Sound_Boy_old_yellow, 118) X(Sound_Boy_young_red, 119) X(Sound_Boy_young_yellow, 120) \
    X(Sound_ChangeDecor1, 121) X(Sound_Sterilizer_start, 122) X(Sound_Sterilizer_working, 123) \
    X(Sound_Sterilizer_end, 124) X(Sound_MRI_start, 125) X(Sound_MRI_working, 126) X(Sound_MRI_end, 127) \
    X(Sound_BPM_start, 128) X(Sound_knife_start, 129) X(Sound_Girl_young_yellow, 130) \
    X(Sound_Girl_young_red, 131) X(Sound_Girl_old_yellow, 132) X(Sound_Girl_old_red, 133) \
    X(Sound_Girl_Adult_yellow, 134) X(Sound_Girl_Adult_red, 135) X(Sound_Start_CounterCheckup, 136) \
    X(Sound_End_CounterCheckup, 137) X(Sound_Not_Condition, 138) X(Sound_BlingSound, 139) \
    X(Sound_MiniGame, 140) X(Sound_SuggestSound, 141) X(Sound_GameWin_part1, 142) \
    X(Sound_GameWin_part2, 143) X(Sound_GameWin_part3, 144) X(Music_gameplay4, 145) \
    X(CarMinigameRunner, 146) X(Music_gameplay5, 147) X(Sound_New_item_hide, 148) \
    X(Sound_New_item_shake, 149) X(Sound_Star_explosion, 150) X(Sound_Popup_SellectLevel, 151) \
    X(Sound_BoxReward, 152) X(Sound_UnlockBed, 153) X(Sound_UnlockDevices, 154) \
    X(Sound_Unlock_Arrow_up, 155) X(Sound_DevicesCounterTest6_1, 156) \
    X(Sound_DevicesCounterTest6_2, 157) X(Sound_DevicesCounterTest6_3, 158) \
    X(Sound_DevicesCounterTest6_4, 159) X(Sound_DevicesCounterTest6_5, 160) \
    X(Sound_DevicesEvaluateTest6_1, 161) X(Sound_DevicesEvaluateTest6_2, 162) \
    X(Sound_DevicesTools6_1, 163) X(Sound_DevicesTools6_2, 164) X(Sound_INHIHos6_1, 165) \
    X(Sound_INHIHos6_2, 166) X(Sound_Door_Open_hos6, 167) X(Sound_Door_Close_Hos6, 168) \
    X(Music_gameplay6, 169) X(Music_gameplay7, 170) X(Sound_Vitamin_Stop, 171) \
    X(Sound_Vitamin_Start, 172) X(Sound_Robot_End, 173) X(Sound_Robot_Start, 174) \
    X(Sound_Steam_Start, 175) X(Sound_Steam_Stop, 176) X(Sound_Steam_Working, 177) \
    X(Sound_FinishCus, 178) X(Sound_Minigame1_Step1, 179) X(Sound_Minigame1_Step2, 180) \
    X(Sound_Minigame1_Step3, 181) X(Sound_minigamebaby, 182) X(Sound_Minigame2_Step1, 183) \
    X(Sound_Minigame2_Step2, 184) X(Sound_Minigame3_Step2, 185) X(Sound_Minigame_all, 186)
// clang-format on

enum class AudioType : int {
// Turns X(Sound_coin, 26) into "Sound_coin = 26,". Because each number is written out, moving an
// entry within the list does not change its value. A repeated name fails to compile, but a
// repeated number does not: the two names would become equal values with separate texts, and a
// lookup by value could no longer tell them apart.
#define AUDIO_TYPE_VALUE(name, value) name = value,
    AUDIO_TYPE_LIST(AUDIO_TYPE_VALUE)
#undef AUDIO_TYPE_VALUE
};

// This specialization has to stay ahead of the first use that would instantiate EnumNames for
// AudioType, which is why it comes before AudioName.
template <>
struct EnumNames<AudioType> {
// The # operator turns the entry's name into a string literal, so X(Sound_coin, 26) gives the pair
// of AudioType::Sound_coin and "Sound_coin". The number is ignored here, since the enumerator
// already carries it. The string_view points at a literal, which lives as long as the program, so
// nothing has to own the text.
#define AUDIO_TYPE_NAME(name, value) std::pair{AudioType::name, std::string_view(#name)},
    // The array's element type and length are deduced from the pairs, so a new entry needs no
    // count changed. Entries keep the list's order, and as the numbers now run from 0 to 186
    // without gaps, items[26] is the Sound_coin pair. That match rests on the list's order alone,
    // so search by value or text instead of indexing.
    static constexpr std::array items{AUDIO_TYPE_LIST(AUDIO_TYPE_NAME)};
#undef AUDIO_TYPE_NAME
};

#undef AUDIO_TYPE_LIST

// The clip name of a value ("" for None, which names no clip).
inline std::string AudioName(AudioType type) {
    // None is an ordinary entry in items with the text "None", so it is caught here before the
    // lookup; otherwise that word could be taken for a clip name. Callers can test the result with
    // empty().
    return type == AudioType::None ? std::string() : EnumToString(type);
}

}  // namespace game

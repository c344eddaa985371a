#pragma once
// The sound service's named operations, as lists of (operation, clip); AudioManager.h expands them
// into one-line members. Included only there.

// clang-format off
// Operations named after the clip they play.
#define AUDIO_PLAY_SAME(X) \
     X(Sound_BlingSound) X(Sound_Sterilizer_start) X(Sound_Sterilizer_working) X(Sound_Sterilizer_end) \
     X(Sound_MRI_start) X(Sound_MRI_working) X(Sound_MRI_end) X(Sound_BPM_start) X(Sound_knife_start) \
     X(Sound_DevicesCounterTest6_1) X(Sound_DevicesCounterTest6_5) X(Sound_DevicesEvaluateTest6_1) \
     X(Sound_DevicesEvaluateTest6_2) X(Sound_INHIHos6_1) X(Sound_INHIHos6_2) X(Sound_Door_Open_hos6) \
     X(Sound_Door_Close_Hos6) X(Sound_Robot_End) X(Sound_Robot_Start) X(Weather_Rain_loop) \
     X(Weather_Snow_loop) X(Weather_Sunshine_loop) X(Weather_Sun_random) X(Weather_Thunder_random) \
     X(Achievement_Game_Cartoon) X(Car_open_door) X(Car_close_door) X(Car_engine) X(Car_leaving) \
     X(Door_slide_open) X(Door_slide_close) X(Door_gate_open) X(Door_gate_close) X(Patiend_riding) \
     X(Siren_red_lamp) X(Sound_Click_Confirm) X(Sound_Boy_Adult_red) X(Sound_Boy_Adult_yellow) \
     X(Sound_Boy_old_red) X(Sound_Boy_old_yellow) X(Sound_Boy_young_red) X(Sound_Boy_young_yellow) \
     X(Sound_tap_MiniGame) X(Sound_Girl_Adult_red) X(Sound_Girl_Adult_yellow) X(Sound_Girl_old_red) \
     X(Sound_Girl_old_yellow) X(Sound_Girl_young_red) X(Sound_Girl_young_yellow) \
     X(Sound_Start_CounterCheckup) X(Sound_End_CounterCheckup) X(Sound_Not_Condition) \
     X(Sound_SuggestSound) X(Sound_GameWin_part1) X(Sound_GameWin_part2) X(Sound_GameWin_part3) \
     X(Sound_New_item_hide) X(Sound_New_item_shake) X(Sound_Star_explosion) X(Sound_BoxReward) \
     X(Sound_UnlockBed) X(Sound_UnlockDevices) X(Sound_Unlock_Arrow_up) X(Sound_Steam_Start) \
     X(Sound_Steam_Working) X(Sound_Steam_Stop) X(Sound_FinishCus) X(Sound_Minigame1_Step1) \
     X(Sound_Minigame1_Step2) X(Sound_Minigame1_Step3) X(Sound_minigamebaby) X(Sound_Minigame2_Step1) \
     X(Sound_Minigame2_Step2) X(Sound_Minigame3_Step2) X(Sound_Minigame_all)

// Operations that play one clip, loop off.
#define AUDIO_PLAY_AS(X) \
     X(Sound_Win_MiniGame, Sound_winminigame) X(Sound_Load_MiniGame, Sound_Load_Minigame) \
     X(PlaySoundPills, Sound_pills) X(PlaySoundShowBubble, Sound_show_bubble) \
     X(PlaySoundSos, Sound_MiniGame) X(PlaySoundClickBtn, Sound_click_close) \
     X(PlaySoundClickClose, Sound_click_close) X(PlaySoundSwitchItem, Sound_click_close) \
     X(PlaySoundClickDevice, Sound_click_device) X(PlaySoundClickSmile, demo_smile_flex_sun) \
     X(PlaySoundSmileFly, demo_smile_flying) X(PlaySoundClickBin, Sound_click_bin) \
     X(PlaySoundTimeClock, Sound_time_clock) X(PlaySoundUpgradeEffect, Sound_upgrade_effect) \
     X(PlaySoundShowPopup, Sound_show_popup) X(PlaySoundShowMapButtons, Sound_show_map_buttons) \
     X(PlaySound_ChangeDecor1, Sound_ChangeDecor1) X(PlaySoundClickPlay, Sound_click_play) \
     X(PlaySoundAppearCar, Sound_appear_car) X(PlaySoundPopupGoal, Sound_popup_goal) \
     X(PlaySoundPopupText, Sound_popup_text) X(PlaySoundOpenDoor, Sound_open_door) \
     X(PlaySoundCloseDoor, Sound_close_door) X(PlaySoundAppearGreenCircle, Sound_appear_green_circle) \
     X(PlaySoundRandomCough, Sound_random_cough) X(PlaySoundRedLight, Sound_red_light) \
     X(PlaySoundGreenLight, Sound_green_light) X(PlaySoundTeleportToBed, Sound_teleport_to_bed) \
     X(PlaySoundCoin, Sound_coin) X(PlaySoundKey, Sound_key) \
     X(PlaySoundPopupDoctorFace, Sound_popup_doctor_face) X(PlaySoundKeyboard, Sound_keyboard) \
     X(PlaySoundAppearButtonContinue, Sound_appear_button_continue) \
     X(PlaySoundAppearCoin, Sound_appear_coin) X(PlaySoundCoinAppear, Sound_coin_appear) \
     X(PlaySoundCoinMoving, Sound_coin_moving) X(PlaySoundFireWork, Sound_fireworks) \
     X(PlaySoundKeyApperNearStar, Sound_key_appear_near_star) \
     X(PlaySoundKeyApperNearStar2, Sound_key_appear_near_star2) X(PlaySoundLastCoin, Sound_last_coin) \
     X(PlaySoundPopupMenuCongrats, Sound_pop_up_menu_congrats) X(PlaySoundRiseUp, Sound_rise_up) \
     X(PlaySoundSoundStarCongratulation, Sound_star_congratulation) \
     X(PlaySoundSoundCounting, Sound_Counting) X(PlaySoundKey1Box, SoundKeyBox1) \
     X(PlaySoundKey2Box, SoundKeyBox2) X(PlaySoundAppearBox, Sound_appear_box) \
     X(PlaySoundHeart, Sound_heart) X(PlaySoundStepsDoctor, Sound_steps_doctor) \
     X(PlaySoundStepsNurse, Sound_steps_nurse) X(PlaySoundStepsPatient, Sound_steps_patient) \
     X(PlaySoundOpenBoxGamewin, Sound_open_box_gamewin) X(PlaySoundECGStart, Sound_ECG_start) \
     X(PlaySoundECGSlide, Sound_ECG_slide) X(PlaySoundECGEnd, Sound_ECG_end) \
     X(PlaySoundCDFIStart, Sound_CDFI_start) X(PlaySoundCDFIWorking, Sound_CDFI_working) \
     X(PlaySoundCDFIEnd, Sound_CDFI_end) X(PlaySoundDocumentMachine, Sound_document_machine) \
     X(PlaySoundCircleYellowOh, Sound_circle_yellow_oh) \
     X(PlaySoundCrcleYellowTime, Sound_circle_yellow_time) X(PlaySoundCircleRedOh, Sound_circle_red_oh) \
     X(PlaySoundCircleRedTime, Sound_circle_red_time) \
     X(PlaySoundCircleRunningOutTime, Sound_circle_running_out_time) \
     X(PlaySoundCircleRunningPatientLeft, Sound_circle_running_patient_left) \
     X(PlaySoundSwitchItemDecor, Sound_switch_item) X(PlaySoundSlideDoctor, Sound_slide_doctor) \
     X(PlaySoundWaterStart, Sound_water_machine_start) X(PlaySoundMTTStart, Sound_maytiettrung_start) \
     X(PlaySoundMTTEnd, Sound_maytiettrung_end) X(PlaySoundDownload, Sound_download) \
     X(PlaySoundBreakHeart, Sound_break_heart) X(PlaySoundCoinCounting, Sound_coin_counting) \
     X(PlaySoundCoinFlying, Sound_coin_flying) X(PlaySoundCoinRiseUp, Sound_coin_rise_up) \
     X(PlaySoundGemCounting, Sound_gem_counting) X(PlaySoundGemFlying, Sound_gem_flying) \
     X(PlaySoundGemRiseUp, Sound_gem_rise_up)

// Operations that play one clip with looping on.
#define AUDIO_PLAY_LOOP(X) \
     X(PlaySoundBed, Sound_bed) X(PlaySoundGreenEnergy, Sound_green_energy) \
     X(PlaySoundECGWorking, Sound_ECG_working) X(PlaySoundMTTWorking, Sound_maytiettrung_working) \
     X(Weather_machine, Weather_machine)

// Operations that stop one clip.
#define AUDIO_STOP(X) \
     X(StopSound_Sterilizer_working, Sound_Sterilizer_working) \
     X(StopSound_MRI_working, Sound_MRI_working) X(StopSound_BPM_start, Sound_BPM_start) \
     X(StopSound_INHIHos6_1, Sound_INHIHos6_1) X(StopSoundBed, Sound_bed) \
     X(StopSoundGreenEnergy, Sound_green_energy) X(StopSoundStepsDoctor, Sound_steps_doctor) \
     X(StopSoundStepsNurse, Sound_steps_nurse) X(StopSoundStepsPatient, Sound_steps_patient) \
     X(StopSoundECGWorking, Sound_ECG_working) X(StopSoundCDFIWorking, Sound_CDFI_working) \
     X(StopSoundMTTWorking, Sound_maytiettrung_working) X(StopWeather_Rain_loop, Weather_Rain_loop) \
     X(StopWeather_Snow_loop, Weather_Snow_loop) X(StopWeather_Sunshine_loop, Weather_Sunshine_loop) \
     X(StopWeather_machine, Weather_machine) X(StopSound_Steam_Working, Sound_Steam_Working)
// clang-format on

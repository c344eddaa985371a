#pragma once
// Trip chatter of the nurse's walking (paths, repairs, arrivals) goes to the log in debug builds only;
// warnings and errors that matter always do.
#include "engine/core/Log.h"

namespace game {
inline constexpr const char* kNurseLog = "Nurse";
}

#ifndef NDEBUG
#define NURSE_TRIP_LOG(...) ENGINE_LOG_INFO(::game::kNurseLog, __VA_ARGS__)
#define NURSE_TRIP_WARNING(...) ENGINE_LOG_WARNING(::game::kNurseLog, __VA_ARGS__)
#else
#define NURSE_TRIP_LOG(...) ((void)0)
#define NURSE_TRIP_WARNING(...) ((void)0)
#endif

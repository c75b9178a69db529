// Compile-time checks that the Windows types the plug-in relies on have the
// shape the plug-in assumes, in every build.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "windows_api.h"

static_assert(sizeof(DWORD) == 4 && std::is_unsigned_v<DWORD>, "ticks are unsigned 32-bit");
static_assert(sizeof(SHORT) == 2, "key state is 16-bit");
static_assert(sizeof(UINT64) == 8, "native slots are 64-bit");
static_assert(offsetof(SYSTEM_POWER_STATUS, BatteryLifePercent) == 2,
              "the battery charge is the byte at offset 2");
static_assert(sizeof(SYSTEM_POWER_STATUS) == 12, "SYSTEM_POWER_STATUS is 12 bytes");

#include "plugin/indicator_loop.h"

#include "host/script_hook.h"
#include "indicator/draw_indicator.h"
#include "settings/settings.h"

namespace {

constexpr DWORD keyPollIntervalMs = 5;
constexpr DWORD fullOpacityMs = 2000;
constexpr DWORD visibleMs = 3000;
constexpr SHORT keyDownBit = static_cast<SHORT>(0x8000);

// The fade runs from 2.0 at 2000 ms to 0 at 3000 ms: the factor is 0.002, not
// 0.001. Values above 1 are passed on unclamped, so where alpha saturates at 1
// the image stays solid through the first half of the fade and thins out over
// the last 500 ms.
constexpr float fadeOrigin = 3000.0f;
constexpr float fadeFactor = 0.002f;

}  // namespace

void runIndicatorLoop() {
    // Every timer compares the unsigned 32-bit difference of two ticks, so the
    // 49.7-day wrap of GetTickCount passes without a pause.
    DWORD lastKeyPollTick = 0;
    DWORD shownAtTick = 0;
    DWORD lastPowerPollTick = 0;

    for (;;) {
        const DWORD keyTick = GetTickCount();
        if (keyTick - lastKeyPollTick >= keyPollIntervalMs) {
            lastKeyPollTick = keyTick;
            if (GetAsyncKeyState(indicatorSettings.showIndicatorKey) & keyDownBit) {
                shownAtTick = keyTick;
            }
        }

        const DWORD powerTick = GetTickCount();
        if (powerTick - lastPowerPollTick >= powerPollIntervalMs) {
            // Recorded before the call, so a failing sample is retried only
            // after another full interval.
            lastPowerPollTick = powerTick;
            SYSTEM_POWER_STATUS status{};
            if (GetSystemPowerStatus(&status)) {
                batteryPercent = status.BatteryLifePercent;
            }
        }

        const DWORD elapsed = GetTickCount() - shownAtTick;
        if (elapsed < fullOpacityMs) {
            drawIndicator(1.0f);
        } else if (elapsed < visibleMs) {
            // elapsed < 3000 here, so the conversion to float is exact.
            drawIndicator((fadeOrigin - static_cast<float>(elapsed)) * fadeFactor);
        }

        scriptWait(0);
    }
}

// The refresh rate of the desktop's current display mode.
#include <windows.h>

#include "idle_pacing.h"

double displayRefreshRate()
{
    DEVMODEW mode = {};
    mode.dmSize = sizeof mode;
    if (!EnumDisplaySettingsW(nullptr, ENUM_CURRENT_SETTINGS, &mode))
        return 0;
    // 0 and 1 stand for the hardware's default rate, which is not told.
    return mode.dmDisplayFrequency > 1 ? (double)mode.dmDisplayFrequency : 0;
}

#include "alerts/ui/RadarHitText.h"

#include <ctime>

#include "alerts/RadarKinds.h"
#include "foundation/StdStringHelpers.h"

std::string RadarValueText(int kind, float value)
{
    switch (kind) {
    case RADAR_VOLUME_SURGE: return FormatStdString("%.1f", value);
    case RADAR_RISE:
    case RADAR_FALL: return FormatStdString("%.1f%%", value);
    case RADAR_BIG_BUY:
    case RADAR_BIG_BID:
    case RADAR_BIG_SELL:
    case RADAR_BIG_ASK: return FormatStdString("%.0f", value);
    default: return FormatStdString("%.2f", value);
    }
}

std::string RadarTimeText(time32_t time)
{
    std::tm local{};
    if (!LocalTime32(time, &local)) return {};
    return FormatStdString("%d %02d:%02d", local.tm_mday, local.tm_hour, local.tm_min);
}

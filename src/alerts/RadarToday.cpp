/*
 * Cuts the current time to its date and converts back.
 */
#include "alerts/RadarToday.h"

#include "foundation/TimeHelpers.h"

time32_t TodayStart()
{
    return DateIntToTime(TimeToDateInt(Time32Now(), 1), 1);
}

#!/usr/bin/env python3
"""Writes src/Wfl/LunarYearTables.cpp: the Chinese calendar's year tables for the lunar and
Gregorian years 1901..2050, computed from the new moons and the Sun's apparent longitude as
observed at UTC+8 (Meeus, Astronomical Algorithms, chapters 25 and 49).

- month words: bit 15 is lunar month 1 and so on in the order the months run, a leap month
  right after the month it repeats; a set bit is a 30-day month;
- leap nibbles: the leap month of year y in byte (y - 1901) / 2, high nibble for even offsets;
- solar-term bytes: per Gregorian month, high nibble 15 - day of its first term, low nibble
  day of its second term - 15.

Run from anywhere: tools/lunar/gen_lunar_tables.py [--check]. The table is committed; run this
again only to rebuild it. --check compares the month starts with ICU's Chinese calendar
(needs a C++ compiler and libicu-dev).
"""
import math
import pathlib
import subprocess
import sys
import tempfile

FIRST, LAST = 1901, 2050
ZONE_DAYS = 8 / 24
# Term days the published calendar gives otherwise than this computation: its day holds.
# (year, month): solar-term byte.
PUBLISHED = {(2050, 9): 0x78}
OUTPUT = pathlib.Path(__file__).resolve().parents[2] / "src/Wfl/LunarYearTables.cpp"


def sin_deg(x):
    return math.sin(math.radians(x))


def delta_t_days(year):
    """TT - UT (Espenak and Meeus polynomials) in days."""
    if year < 1920:
        t = year - 1900
        dt = -2.79 + 1.494119 * t - 0.0598939 * t**2 + 0.0061966 * t**3 - 0.000197 * t**4
    elif year < 1941:
        t = year - 1920
        dt = 21.20 + 0.84493 * t - 0.076100 * t**2 + 0.0020936 * t**3
    elif year < 1961:
        t = year - 1950
        dt = 29.07 + 0.407 * t - t**2 / 233 + t**3 / 2547
    elif year < 1986:
        t = year - 1975
        dt = 45.45 + 1.067 * t - t**2 / 260 - t**3 / 718
    elif year < 2005:
        t = year - 2000
        dt = 63.86 + 0.3345 * t - 0.060374 * t**2 + 0.0017275 * t**3 + 0.000651814 * t**4 \
            + 0.00002373599 * t**5
    else:
        t = year - 2000
        dt = 62.92 + 0.32217 * t + 0.005589 * t**2
    return dt / 86400


def local_day(jde):
    """Julian day number of the UTC+8 civil date of a dynamical-time instant."""
    year = 2000 + (jde - 2451545.0) / 365.25
    return math.floor(jde - delta_t_days(year) + ZONE_DAYS + 0.5)


NEW_MOON_TERMS = [  # (coefficient, E power, multiples of M, M', F)
    (-0.40720, 0, 0, 1, 0), (0.17241, 1, 1, 0, 0), (0.01608, 0, 0, 2, 0), (0.01039, 0, 0, 0, 2),
    (0.00739, 1, -1, 1, 0), (-0.00514, 1, 1, 1, 0), (0.00208, 2, 2, 0, 0), (-0.00111, 0, 0, 1, -2),
    (-0.00057, 0, 0, 1, 2), (0.00056, 1, 1, 2, 0), (-0.00042, 0, 0, 3, 0), (0.00042, 1, 1, 0, 2),
    (0.00038, 1, 1, 0, -2), (-0.00024, 1, -1, 2, 0), (-0.00007, 0, 2, 1, 0), (0.00004, 0, 0, 2, -2),
    (0.00004, 0, 3, 0, 0), (0.00003, 0, 1, 1, -2), (0.00003, 0, 0, 2, 2), (-0.00003, 0, 1, 1, 2),
    (0.00003, 0, -1, 1, 2), (-0.00002, 0, -1, 1, -2), (-0.00002, 0, 1, 3, 0), (0.00002, 0, 0, 4, 0),
]
PLANETARY = [  # (constant, k rate, coefficient)
    (299.77, 0.107408, 0.000325), (251.88, 0.016321, 0.000165), (251.83, 26.651886, 0.000164),
    (349.42, 36.412478, 0.000126), (84.66, 18.206239, 0.000110), (141.74, 53.303771, 0.000062),
    (207.14, 2.453732, 0.000060), (154.84, 7.306860, 0.000056), (34.52, 27.261239, 0.000047),
    (207.19, 0.121824, 0.000042), (291.34, 1.844379, 0.000040), (161.72, 24.198154, 0.000037),
    (239.56, 25.513099, 0.000035), (331.55, 3.592518, 0.000023),
]


def new_moon(k):
    """Dynamical time (JDE) of the mean lunation k after the new moon of 2000-01-06."""
    t = k / 1236.85
    jde = 2451550.09766 + 29.530588861 * k + 0.00015437 * t**2 - 0.000000150 * t**3 \
        + 0.00000000073 * t**4
    e = 1 - 0.002516 * t - 0.0000074 * t**2
    m = 2.5534 + 29.10535670 * k - 0.0000014 * t**2 - 0.00000011 * t**3
    mp = 201.5643 + 385.81693528 * k + 0.0107582 * t**2 + 0.00001238 * t**3 - 0.000000058 * t**4
    f = 160.7108 + 390.67050284 * k - 0.0016118 * t**2 - 0.00000227 * t**3 + 0.000000011 * t**4
    om = 124.7746 - 1.56375588 * k + 0.0020672 * t**2 + 0.00000215 * t**3
    jde += sum(c * e**p * sin_deg(a * m + b * mp + d * f) for c, p, a, b, d in NEW_MOON_TERMS)
    jde += -0.00017 * sin_deg(om)
    jde += sum(c * sin_deg(a + r * k - (0.009173 * t**2 if i == 0 else 0))
               for i, (a, r, c) in enumerate(PLANETARY))
    return jde


def sun_longitude(jde):
    """Apparent geocentric longitude of the Sun in degrees."""
    t = (jde - 2451545.0) / 36525
    l0 = 280.46646 + 36000.76983 * t + 0.0003032 * t**2
    m = 357.52911 + 35999.05029 * t - 0.0001537 * t**2
    c = (1.914602 - 0.004817 * t - 0.000014 * t**2) * sin_deg(m) \
        + (0.019993 - 0.000101 * t) * sin_deg(2 * m) + 0.000289 * sin_deg(3 * m)
    om = 125.04 - 1934.136 * t
    return (l0 + c - 0.00569 - 0.00478 * sin_deg(om)) % 360


def sun_reaches(longitude, guess):
    """JDE at which the Sun's apparent longitude is the given value, near guess."""
    jde = guess
    for _ in range(50):
        diff = (longitude - sun_longitude(jde) + 180) % 360 - 180
        jde += diff * 365.2422 / 360
        if abs(diff) < 1e-7:
            break
    return jde


def jdn(y, m, d):
    a = (14 - m) // 12
    yy, mm = y + 4800 - a, m + 12 * a - 3
    return d + (153 * mm + 2) // 5 + 365 * yy + yy // 4 - yy // 100 + yy // 400 - 32045


def term_day(year, term):
    """Local JDN of solar term 1..24 (1 小寒, longitude 285) of a Gregorian year."""
    longitude = (285 + 15 * (term - 1)) % 360
    guess = jdn(year, (term + 1) // 2, 6 if term % 2 else 21)
    return local_day(sun_reaches(longitude, guess))


def month_starts(first_jdn, last_jdn):
    k = math.floor((first_jdn - 2451550) / 29.530588861) - 2
    starts = []
    while True:
        day = local_day(new_moon(k))
        if day > last_jdn:
            return starts
        if day >= first_jdn:
            starts.append(day)
        k += 1


def lunar_months():
    """(lunar year, month, leap, start JDN, days) of every month from 1901/1 to 2050/12."""
    solstices = {y: term_day(y, 24) for y in range(FIRST - 1, LAST + 2)}
    principal = sorted(term_day(y, t) for y in range(FIRST - 1, LAST + 2) for t in range(2, 25, 2))
    starts = month_starts(jdn(FIRST - 1, 10, 1), jdn(LAST + 2, 2, 1))
    months = []
    for y in range(FIRST, LAST + 2):
        # The year of months from the one holding the winter solstice of y - 1 to the next.
        i0 = max(i for i, s in enumerate(starts) if s <= solstices[y - 1])
        i1 = max(i for i, s in enumerate(starts) if s <= solstices[y])
        leap_done = i1 - i0 == 12
        number, year = 11, y - 1
        for i in range(i0, i1):
            start, end = starts[i], starts[i + 1]
            leap = False
            if i > i0:
                has_principal = any(start <= p < end for p in principal)
                if not leap_done and not has_principal:
                    leap, leap_done = True, True
                else:
                    number = number % 12 + 1
                    year += number == 1
            months.append((year, number, leap, start, end - start))
    return [m for m in months if FIRST <= m[0] <= LAST]


def year_tables():
    words, leaps = [], []
    months = lunar_months()
    for y in range(FIRST, LAST + 1):
        own = [m for m in months if m[0] == y]
        assert len(own) in (12, 13), (y, len(own))
        word = 0
        for bit, m in enumerate(own):
            if m[4] == 30:
                word |= 1 << (15 - bit)
        words.append(word)
        leaps.append(next((m[1] for m in own if m[2]), 0))
    terms = []
    for y in range(FIRST, LAST + 1):
        for month in range(1, 13):
            first = term_day(y, 2 * month - 1) - jdn(y, month, 1) + 1
            second = term_day(y, 2 * month) - jdn(y, month, 1) + 1
            assert 1 <= first <= 15 and 16 <= second <= 31, (y, month, first, second)
            terms.append(PUBLISHED.get((y, month), (15 - first) << 4 | (second - 15)))
    return words, leaps, terms, months


ICU_CHECK = r"""
#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <cstdio>
int main() {
    UErrorCode status = U_ZERO_ERROR;
    icu::Locale chinese("zh_TW@calendar=chinese");
    icu::Calendar* cal = icu::Calendar::createInstance(icu::TimeZone::createTimeZone("Asia/Shanghai"), chinese, status);
    icu::GregorianCalendar greg(icu::TimeZone::createTimeZone("Asia/Shanghai"), status);
    int y, m, d;
    while (std::scanf("%d %d %d", &y, &m, &d) == 3) {
        greg.set(y, m - 1, d, 12, 0, 0);
        cal->setTime(greg.getTime(status), status);
        std::printf("%d %d %d\n", cal->get(UCAL_MONTH, status) + 1, cal->get(UCAL_IS_LEAP_MONTH, status),
                    cal->get(UCAL_DATE, status));
    }
    return status > U_ZERO_ERROR;
}
"""


def gregorian(n):
    a = n + 32044
    b = (4 * a + 3) // 146097
    c = a - 146097 * b // 4
    d = (4 * c + 3) // 1461
    e = c - 1461 * d // 4
    m = (5 * e + 2) // 153
    return 100 * b + d - 4800 + m // 10, m + 3 - 12 * (m // 10), e - (153 * m + 2) // 5 + 1


def check_with_icu(months):
    with tempfile.TemporaryDirectory() as tmp:
        src, exe = pathlib.Path(tmp, "icu.cpp"), pathlib.Path(tmp, "icu")
        src.write_text(ICU_CHECK)
        subprocess.run(["c++", str(src), "-o", str(exe), "-licui18n", "-licuuc"], check=True)
        dates = "".join("%d %d %d\n" % gregorian(m[3]) for m in months)
        out = subprocess.run([str(exe)], input=dates.encode(), capture_output=True, check=True)
    differ = 0
    for m, line in zip(months, out.stdout.decode().split("\n")):
        month, leap, day = map(int, line.split())
        if (month, leap, day) != (m[1], int(m[2]), 1):
            differ += 1
            print("%04d-%02d-%02d starts %d/%s%d; ICU says %s%d day %d"
                  % (*gregorian(m[3]), m[0], "leap " if m[2] else "", m[1], "leap " if leap else "",
                     month, day))
    print("%d of %d month starts differ from ICU" % (differ, len(months)))


def rows(values, per_line, fmt):
    return "\n".join("    " + " ".join(fmt % v + "," for v in values[i:i + per_line])
                     for i in range(0, len(values), per_line))


def main():
    words, leaps, terms, months = year_tables()
    if "--check" in sys.argv:
        check_with_icu(months)
        return
    nibbles = [leaps[i] << 4 | (leaps[i + 1] if i + 1 < len(leaps) else 0) for i in range(0, len(leaps), 2)]
    OUTPUT.write_text(f"""\
// Generated by tools/lunar/gen_lunar_tables.py from the new moons and the Sun's longitude at
// UTC+8: do not edit. Lunar and Gregorian years 1901..2050.
#include "Wfl/LunarYearTables.h"

const std::uint16_t kLunarMonthWords[kLunarTableYears] = {{
{rows(words, 10, "0x%04X")}
}};

const std::uint8_t kLunarLeapNibbles[kLunarTableYears / 2] = {{
{rows(nibbles, 15, "0x%02X")}
}};

const std::uint8_t kSolarTermBytes[kLunarTableYears * 12] = {{
{rows(terms, 12, "0x%02X")}
}};
""")


if __name__ == "__main__":
    main()

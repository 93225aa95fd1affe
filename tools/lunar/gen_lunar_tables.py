#!/usr/bin/env python3
"""Writes src/Wfl/LunarYearTables.cpp: the Chinese calendar's year tables for the lunar and
Gregorian years 1901..2050, computed from the new moons and the Sun's apparent longitude.
Days are civil days at UTC+8, except that a month before 1929 begins on the day of its new
moon at Beijing's local mean time (116 deg 25 min E), the meridian the calendar was reckoned
at until then (so lunar 1916 begins on February 3).

The Sun: VSOP87 (Earth, truncated as in Meeus, Astronomical Algorithms, appendix III, about
1 arc second), reduced to the FK5 frame, with the IAU 1980 nutation in longitude (the terms
of Meeus table 22.A down to 0.0005 arc second) and the annual aberration. The new moons:
Meeus chapter 49 (from ELP-2000/82, within seconds). Dynamical time to UT: Espenak and
Meeus' polynomials of delta T.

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
# 1929-01-01: from then on the months too are reckoned at 120 deg E.
STANDARD_ZONE_FROM = 2425613
BEIJING_DAYS = (116 + 25 / 60) / 360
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


def civil_time(jde, historical=False):
    """The civil time of a dynamical-time instant, as a Julian date: UTC+8, or with historical
    Beijing's local mean time before 1929."""
    year = 2000 + (jde - 2451545.0) / 365.25
    ut = jde - delta_t_days(year)
    beijing = historical and ut + ZONE_DAYS + 0.5 < STANDARD_ZONE_FROM
    return ut + (BEIJING_DAYS if beijing else ZONE_DAYS)


def local_day(jde, historical=False):
    """Julian day number of the civil date of a dynamical-time instant."""
    return math.floor(civil_time(jde, historical) + 0.5)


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


# Earth's heliocentric longitude (L0..L5) and radius vector (R0..R4): rows A B C of a term
# A cos(B + C tau), tau in Julian millennia from J2000, A in units of 1e-8.
L0 = """175347046 0 0|3341656 4.6692568 6283.07585|34894 4.6261 12566.1517|3497 2.7441 5753.3849
|3418 2.8289 3.5231|3136 3.6277 77713.7715|2676 4.4181 7860.4194|2343 6.1352 3930.2097
|1324 0.7425 11506.7698|1273 2.0371 529.691|1199 1.1096 1577.3435|990 5.233 5884.927
|902 2.045 26.298|857 3.508 398.149|780 1.179 5223.694|753 2.533 5507.553|505 4.583 18849.228
|492 4.205 775.523|357 2.92 0.067|317 5.849 11790.629|284 1.899 796.298|271 0.315 10977.079
|243 0.345 5486.778|206 4.806 2544.314|205 1.869 5573.143|202 2.458 6069.777|156 0.833 213.299
|132 3.411 2942.463|126 1.083 20.775|115 0.645 0.98|103 0.636 4694.003|102 0.976 15720.839
|102 4.267 7.114|99 6.21 2146.17|98 0.68 155.42|86 5.98 161000.69|85 1.3 6275.96|85 3.67 71430.7
|80 1.81 17260.15|79 3.04 12036.46|75 1.76 5088.63|74 3.5 3154.69|74 4.68 801.82|70 0.83 9437.76
|62 3.98 8827.39|61 1.82 7084.9|57 2.78 6286.6|56 4.39 14143.5|56 3.47 6279.55|52 0.19 12139.55
|52 1.33 1748.02|51 0.28 5856.48|49 0.49 1194.45|41 5.37 8429.24|41 2.4 19651.05|39 6.17 10447.39
|37 6.04 10213.29|37 2.57 1059.38|36 1.71 2352.87|36 1.78 6812.77|33 0.59 17789.85|30 0.44 83996.85
|30 2.74 1349.87|25 3.16 4690.48"""
L1 = """628331966747 0 0|206059 2.678235 6283.07585|4303 2.6351 12566.1517|425 1.59 3.523
|119 5.796 26.298|109 2.966 1577.344|93 2.59 18849.23|72 1.14 529.69|68 1.87 398.15|67 4.41 5507.55
|59 2.89 5223.69|56 2.17 155.42|45 0.4 796.3|36 0.47 775.52|29 2.65 7.11|21 5.34 0.98|19 1.85 5486.78
|19 4.97 213.3|17 2.99 6275.96|16 0.03 2544.31|16 1.43 2146.17|15 1.21 10977.08|12 2.83 1748.02
|12 3.26 5088.63|12 5.27 1194.45|12 2.08 4694|11 0.77 553.57|10 1.3 6286.6|10 4.24 1349.87
|9 2.7 242.73|9 5.64 951.72|8 5.3 2352.87|6 2.65 9437.76|6 4.67 4690.48"""
L2 = """52919 0 0|8720 1.0721 6283.0758|309 0.867 12566.152|27 0.05 3.52|16 5.19 26.3|16 3.68 155.42
|10 0.76 18849.23|9 2.06 77713.77|7 0.83 775.52|5 4.66 1577.34|4 1.03 7.11|4 3.44 5573.14
|3 5.14 796.3|3 6.05 5507.55|3 1.19 242.73|3 6.12 529.69|3 0.31 398.15|3 2.28 553.57|2 4.38 5223.69
|2 3.75 0.98"""
L3 = "289 5.844 6283.076|35 0 0|17 5.49 12566.15|3 5.2 155.42|1 4.72 3.52|1 5.3 18849.23|1 5.97 242.73"
L4 = "114 3.142 0|8 4.13 6283.08|1 3.84 12566.15"
L5 = "1 3.14 0"
R0 = """100013989 0 0|1670700 3.0984635 6283.07585|13956 3.05525 12566.1517|3084 5.1985 77713.7715
|1628 1.1739 5753.3849|1576 2.8469 7860.4194|925 5.453 11506.77|542 4.564 3930.21|472 3.661 5884.927
|346 0.964 5507.553|329 5.9 5223.694|307 0.299 5573.143|243 4.273 11790.629|212 5.847 1577.344
|186 5.022 10977.079|175 3.012 18849.228|110 5.055 5486.778|98 0.89 6069.78|86 5.69 15720.84
|86 1.27 161000.69|65 0.27 17260.15|63 0.92 529.69|57 2.01 83996.85|56 5.24 71430.7|49 3.25 2544.31
|47 2.58 775.52|45 5.54 9437.76|43 6.01 6275.96|39 5.36 4694|38 2.39 8827.39|37 0.83 19651.05
|37 4.9 12139.55|36 1.67 12036.46|35 1.84 2942.46|33 0.24 7084.9|32 0.18 5088.63|32 1.78 398.15
|28 1.21 6286.6|28 1.9 6279.55|26 4.59 10447.39"""
R1 = """103019 1.10749 6283.07585|1721 1.0644 12566.1517|702 3.142 0|32 1.02 18849.23|31 2.84 5507.55
|25 1.32 5223.69|18 1.42 1577.34|10 5.91 10977.08|9 1.42 6275.96|9 0.27 5486.78"""
R2 = "4359 5.7846 6283.0758|124 5.579 12566.152|12 3.14 0|9 3.63 77713.77|6 1.87 5573.14|3 5.47 18849.23"
R3 = "145 4.273 6283.076|7 3.92 12566.15"
R4 = "4 2.56 6283.08"


def parse_series(text):
    return [tuple(map(float, row.split())) for row in text.replace("\n", "").split("|")]


EARTH_L = [parse_series(t) for t in (L0, L1, L2, L3, L4, L5)]
EARTH_R = [parse_series(t) for t in (R0, R1, R2, R3, R4)]

NUTATION = [  # multiples of D, M, M', F, Omega; sine coefficient and its rate per century (0.0001")
    (0, 0, 0, 0, 1, -171996, -174.2), (-2, 0, 0, 2, 2, -13187, -1.6), (0, 0, 0, 2, 2, -2274, -0.2),
    (0, 0, 0, 0, 2, 2062, 0.2), (0, 1, 0, 0, 0, 1426, -3.4), (0, 0, 1, 0, 0, 712, 0.1),
    (-2, 1, 0, 2, 2, -517, 1.2), (0, 0, 0, 2, 1, -386, -0.4), (0, 0, 1, 2, 2, -301, 0),
    (-2, -1, 0, 2, 2, 217, -0.5), (-2, 0, 1, 0, 0, -158, 0), (-2, 0, 0, 2, 1, 129, 0.1),
    (0, 0, -1, 2, 2, 123, 0), (2, 0, 0, 0, 0, 63, 0), (0, 0, 1, 0, 1, 63, 0.1),
    (2, 0, -1, 2, 2, -59, 0), (0, 0, -1, 0, 1, -58, -0.1), (0, 0, 1, 2, 1, -51, 0),
    (-2, 0, 2, 0, 0, 48, 0), (0, 0, -2, 2, 1, 46, 0), (2, 0, 0, 2, 2, -38, 0),
    (0, 0, 2, 2, 2, -31, 0), (0, 0, 2, 0, 0, 29, 0), (-2, 0, 1, 2, 2, 29, 0),
    (0, 0, 0, 2, 0, 26, 0), (-2, 0, 0, 2, 0, -22, 0), (0, 0, -1, 2, 1, 21, 0),
    (0, 2, 0, 0, 0, 17, -0.1), (2, 0, -1, 0, 1, 16, 0), (-2, 2, 0, 2, 2, -16, 0.1),
    (0, 1, 0, 0, 1, -15, 0), (-2, 0, 1, 0, 1, -13, 0), (0, -1, 0, 0, 1, -12, 0),
    (0, 0, 2, -2, 0, 11, 0), (2, 0, -1, 2, 1, -10, 0), (2, 0, 1, 2, 2, -8, 0),
    (0, 1, 0, 2, 2, 7, 0), (-2, 1, 1, 0, 0, -7, 0), (0, -1, 0, 2, 2, -7, 0),
    (2, 0, 0, 2, 1, -7, 0), (2, 0, 1, 0, 0, 6, 0), (-2, 0, 2, 2, 2, 6, 0),
    (-2, 0, 1, 2, 1, 6, 0), (2, 0, -2, 0, 1, -6, 0), (2, 0, 0, 0, 1, -6, 0),
    (0, -1, 1, 0, 0, 5, 0), (-2, -1, 0, 2, 1, -5, 0), (-2, 0, 0, 0, 1, -5, 0),
    (0, 0, 2, 2, 1, -5, 0),
]


def earth_series(terms, tau):
    return sum(sum(a * math.cos(b + c * tau) for a, b, c in rows) * tau**i
               for i, rows in enumerate(terms)) / 1e8


def nutation_in_longitude(t):
    """Delta psi in degrees, t in Julian centuries from J2000 (dynamical time)."""
    d = 297.85036 + 445267.111480 * t - 0.0019142 * t**2 + t**3 / 189474
    m = 357.52772 + 35999.050340 * t - 0.0001603 * t**2 - t**3 / 300000
    mp = 134.96298 + 477198.867398 * t + 0.0086972 * t**2 + t**3 / 56250
    f = 93.27191 + 483202.017538 * t - 0.0036825 * t**2 + t**3 / 327270
    om = 125.04452 - 1934.136261 * t + 0.0020708 * t**2 + t**3 / 450000
    psi = sum((c + r * t) * sin_deg(a * d + b * m + e * mp + g * f + h * om)
              for a, b, e, g, h, c, r in NUTATION)
    return psi * 0.0001 / 3600


def sun_longitude(jde):
    """Apparent geocentric longitude of the Sun in degrees."""
    tau = (jde - 2451545.0) / 365250
    t = tau * 10
    geometric = math.degrees(earth_series(EARTH_L, tau)) + 180
    radius = earth_series(EARTH_R, tau)
    fk5 = -0.09033 / 3600
    aberration = -20.4898 / 3600 / radius
    return (geometric + fk5 + nutation_in_longitude(t) + aberration) % 360


def sun_reaches(longitude, guess):
    """JDE at which the Sun's apparent longitude is the given value, near guess."""
    jde = guess
    for _ in range(50):
        diff = (longitude - sun_longitude(jde) + 180) % 360 - 180
        jde += diff * 365.2422 / 360
        if abs(diff) < 1e-9:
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
        day = local_day(new_moon(k), historical=True)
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
            terms.append((15 - first) << 4 | (second - 15))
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

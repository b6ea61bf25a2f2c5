/*
 * Keeps a calendar date and time of day in separate short fields and converts them to and from one
 * count of milliseconds since midnight on 1 January of year 1. The setters store what they are
 * given without a range check, and isValid judges the fields afterwards. The all-default date
 * stands for no date: it passes isValid, yet asMilliseconds turns it into -1, and
 * setFromMilliseconds answers negative input with setToZero. Both clock readers go through
 * fillFrom.
 */
#include "PxDbDate.h"

#include <chrono>
#include <ctime>

namespace {

constexpr std::int64_t kMsPerDay = 86400000;

// Century years are leap years only when 400 divides them: 2000 is one, 1900 is not.
bool isLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, since it indexes the table directly.
int daysInMonth(int month, int year) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

// Days from 1 January of year 1 (proleptic Gregorian calendar) to the date.
std::int64_t dayNumber(int year, int month, int day) {
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(static_cast<unsigned>(month)),
                                           std::chrono::day(static_cast<unsigned>(day))};
    const std::chrono::year_month_day first{std::chrono::year(1), std::chrono::January,
                                            std::chrono::day(1)};
    // Both dates become day counts on the same scale, so their difference is 0 for 1 January of
    // year 1 and 31 for 1 February.
    return (std::chrono::sys_days(date) - std::chrono::sys_days(first)).count();
}

} // namespace

PxDbDate::PxDbDate(InitialValue init) {
    // Any other init value calls neither reader and leaves the fields as the class initialises
    // them.
    if (init == kInitLocalTime)
        getLocalTime();
    else if (init == kInitUniversalTime)
        getUniversalTime();
}

void PxDbDate::getDate(short& month, short& day, short& year) const {
    month = month_;
    day = day_;
    year = year_;
}

void PxDbDate::setDate(int month, int day, int year) {
    month_ = static_cast<short>(month);
    day_ = static_cast<short>(day);
    year_ = static_cast<short>(year);
}

void PxDbDate::getTime(short& hour, short& minute, short& second, short& millisecond) const {
    hour = hour_;
    minute = minute_;
    second = second_;
    millisecond = millisecond_;
}

void PxDbDate::setTime(int hour, int minute, int second, int millisecond) {
    hour_ = static_cast<short>(hour);
    minute_ = static_cast<short>(minute);
    second_ = static_cast<short>(second);
    millisecond_ = static_cast<short>(millisecond);
}

namespace {

void fillFrom(PxDbDate& date, const std::tm& parts, int millisecond) {
    // std::tm counts months from 0 and years from 1900, so tm_mon 0 with tm_year 125 becomes
    // January 2025.
    date.setDate(parts.tm_mon + 1, parts.tm_mday, parts.tm_year + 1900);
    date.setTime(parts.tm_hour, parts.tm_min, parts.tm_sec, millisecond);
}

int currentMillisecond() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() %
                            1000);
}

} // namespace

void PxDbDate::getLocalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    // The _r form fills the caller's struct instead of a static buffer shared between threads.
    localtime_r(&now, &parts);
    fillFrom(*this, parts, currentMillisecond());
}

void PxDbDate::getUniversalTime() {
    const std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    fillFrom(*this, parts, currentMillisecond());
}

bool PxDbDate::isValid() const {
    // This test must come first, because the range checks below could refuse the default date.
    if (*this == PxDbDate())
        return true;
    // The month range is tested before daysInMonth is called, which keeps its table index within
    // bounds.
    if (year_ < 1 || month_ < 1 || month_ > 12 || day_ < 1 || day_ > daysInMonth(month_, year_))
        return false;
    return hour_ >= 0 && hour_ < 24 && minute_ >= 0 && minute_ < 60 && second_ >= 0 &&
           second_ < 60 && millisecond_ >= 0 && millisecond_ < 1000;
}

std::int64_t PxDbDate::asMilliseconds() const {
    // The default date is valid but has no position on the time line, so it gets -1 like an
    // invalid one.
    if (*this == PxDbDate() || !isValid())
        return -1;
    // The largest time of day is 86399999, which fits in an int before it is widened.
    const std::int64_t time = ((hour_ * 60 + minute_) * 60 + second_) * 1000 + millisecond_;
    return dayNumber(year_, month_, day_) * kMsPerDay + time;
}

void PxDbDate::setFromMilliseconds(std::int64_t milliseconds) {
    if (milliseconds < 0) {
        setToZero();
        return;
    }
    const std::chrono::sys_days first{std::chrono::year_month_day{
        std::chrono::year(1), std::chrono::January, std::chrono::day(1)}};
    const std::chrono::year_month_day date{first + std::chrono::days(milliseconds / kMsPerDay)};
    setDate(static_cast<int>(static_cast<unsigned>(date.month())),
            static_cast<int>(static_cast<unsigned>(date.day())), static_cast<int>(date.year()));
    // The remainder is peeled from the smallest unit up. For 90061001 the quotient is 1 day,
    // giving 2 January, and 3661001 remains: 1 millisecond and 3661 seconds, which is 01:01:01.
    std::int64_t time = milliseconds % kMsPerDay;
    const int millisecond = static_cast<int>(time % 1000);
    time /= 1000;
    setTime(static_cast<int>(time / 3600), static_cast<int>(time / 60 % 60),
            static_cast<int>(time % 60), millisecond);
}

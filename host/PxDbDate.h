// A date and time of day, as the database keeps its time variables.
#pragma once

#include <compare>
#include <cstdint>

class PxDbDate {
public:
    enum InitialValue { kInitZero = 0, kInitLocalTime = 1, kInitUniversalTime = 2 };

    PxDbDate() = default;
    explicit PxDbDate(InitialValue init);

    void getDate(short& month, short& day, short& year) const;
    void setDate(int month, int day, int year);
    void getTime(short& hour, short& minute, short& second, short& millisecond) const;
    void setTime(int hour, int minute, int second, int millisecond);
    short year() const { return year_; }
    short month() const { return month_; }
    short day() const { return day_; }
    short hour() const { return hour_; }
    short minute() const { return minute_; }
    short second() const { return second_; }
    short millisecond() const { return millisecond_; }

    void setToZero() { *this = PxDbDate(); }
    void getLocalTime();
    void getUniversalTime();
    // A zero date (all fields 0) or a real calendar date with a valid time of day.
    bool isValid() const;
    // Milliseconds since 1 January of year 1 (day count times a day's milliseconds plus the
    // time); the filed form.
    std::int64_t asMilliseconds() const;
    void setFromMilliseconds(std::int64_t milliseconds);

    friend auto operator<=>(const PxDbDate&, const PxDbDate&) = default;

private:
    short year_ = 0;
    short month_ = 0;
    short day_ = 0;
    short hour_ = 0;
    short minute_ = 0;
    short second_ = 0;
    short millisecond_ = 0;
};

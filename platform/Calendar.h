// The user's calendar: today's date where the user is, for the daily puzzle.
#pragma once

namespace kelvar {

struct LocalDate {
    int year = 2000;
    int month = 1; // 1..12
    int day = 1;   // 1..31
};

class Calendar {
public:
    virtual ~Calendar() = default;

    virtual LocalDate today() = 0;
};

// The system clock's date in the local time zone.
class SystemCalendar final : public Calendar {
public:
    LocalDate today() override;
};

} // namespace kelvar

/*
 * Checks which notifications the input context sends around a pxedGet request, in what order and
 * with what values. Each test scripts the typed replies, registers a RecordingReactor, issues its
 * requests and then compares the whole log, so a missing, extra or reordered entry fails. The
 * numbers inside the expected entries are the request's status codes as they are passed to the
 * reactor.
 */
#include "PxEdInput.h"
#include "PxEdInputContext.h"
#include "ScriptedInput.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Writes one entry per notification: its name and what it carried.
class RecordingReactor : public PxEdInputContextReactor {
public:
    // The reactor is registered for exactly the lifetime of the object. Copying is deleted because
    // the destructor of a copy would remove a pointer that was never added.
    RecordingReactor() { pxedCurrentInputContext()->addInputContextReactor(this); }
    ~RecordingReactor() override { pxedCurrentInputContext()->removeInputContextReactor(this); }
    RecordingReactor(const RecordingReactor&) = delete;
    RecordingReactor& operator=(const RecordingReactor&) = delete;

    void beginGetInteger(const int* defaultValue, const char* prompt, int flags,
                         const char* keywords) override {
        // Only the presence of a default is logged, not its value. The null check matters because
        // building a std::string from a null pointer is undefined.
        log.push_back("beginGetInteger " + std::string(defaultValue ? "default" : "Null") + " " +
                      prompt + " " + std::to_string(flags) + " " + text(keywords));
    }
    void endGetInteger(int status, int value, const char* keyword) override {
        log.push_back("endGetInteger " + std::to_string(status) + " " + std::to_string(value) +
                      " " + text(keyword));
    }
    void beginGetPoint(const PxGePoint3d* pointIn, const char*, int, const char*) override {
        log.push_back(std::string("beginGetPoint ") + (pointIn ? "base" : "Null"));
    }
    void endGetPoint(int status, const PxGePoint3d& point, const char* keyword) override {
        // Only x is logged, cut to a whole number, so the point 4,4 appears as "4".
        log.push_back("endGetPoint " + std::to_string(status) + " " +
                      std::to_string(static_cast<int>(point.x)) + " " + text(keyword));
    }
    void beginGetDistance(const PxGePoint3d* pointIn, const char*, int, const char*) override {
        log.push_back(std::string("beginGetDistance ") + (pointIn ? "base" : "Null"));
    }
    void endGetDistance(int status, double distance, const char*) override {
        log.push_back("endGetDistance " + std::to_string(status) + " " +
                      std::to_string(static_cast<int>(distance)));
    }
    void beginGetString(const char* prompt, int) override {
        log.push_back(std::string("beginGetString ") + prompt);
    }
    void endGetString(int status, const char* string) override {
        log.push_back("endGetString " + std::to_string(status) + " " + text(string));
    }

    std::vector<std::string> log;

private:
    static std::string text(const char* value) { return value == nullptr ? "Null" : value; }
};

TEST(InputContext, EachRequestIsAnnouncedAndConcludedWithItsValues) {
    ScriptedInput input({"7", "x"});
    RecordingReactor reactor;
    int value = 0;
    pxedInitGet(PxEd::kInitNoNull, "eXit");
    pxedGetInt("Count: ", &value);
    pxedInitGet(0, "eXit");
    pxedGetInt("Count: ", &value);
    // The reply "x" picks eXit by its capital. A keyword brings no new number, so the second end
    // entry still carries the 7 of the first request.
    EXPECT_EQ(reactor.log, (std::vector<std::string>{
                               "beginGetInteger Null Count:  1 eXit",
                               "endGetInteger 5100 7 Null",
                               "beginGetInteger Null Count:  0 eXit",
                               "endGetInteger -5005 7 eXit",
                           }));
}

TEST(InputContext, ADistanceShownByTwoPointsNestsTheSecondPointRequest) {
    ScriptedInput input({"1,0", "4,4"});
    RecordingReactor reactor;
    double distance = 0;
    pxedGetDist(nullptr, "Distance: ", &distance);
    // The first point answers the distance prompt itself, so only the second one gets its own
    // begin and end entries, inside the distance pair. From 1,0 to 4,4 is 3 across and 4 up, hence
    // 5.
    EXPECT_EQ(reactor.log, (std::vector<std::string>{
                               "beginGetDistance Null",
                               "beginGetPoint Null",
                               "endGetPoint 5100 4 Null",
                               "endGetDistance 5100 5",
                           }));
}

TEST(InputContext, ACancelledStringEndsWithoutAText) {
    ScriptedInput input({"^C"});
    RecordingReactor reactor;
    char text[16];
    pxedGetString(0, "Name: ", text, sizeof text);
    // After a cancel the reactor gets a null string, which is logged as "Null" and so differs from
    // an empty text.
    EXPECT_EQ(reactor.log,
              (std::vector<std::string>{"beginGetString Name: ", "endGetString -5002 Null"}));
}

} // namespace

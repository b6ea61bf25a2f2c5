#include "db/VstlFieldCheck.h"

#include "PxDbObject.h"
#include "db/VstlDbMemoryFiler.h"

#include <cstdio>
#include <optional>

namespace {

thread_local VstlFieldCheck* gCurrent = nullptr;

std::string number(double value) {
    char text[40];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// Files an object's fields only to see whether any number among them is not finite; the
// bytes themselves are not kept.
class NonFiniteFinder : public VstlDbMemoryFiler {
public:
    NonFiniteFinder() { discardWrites(); }

    bool found = false;

    Vstl::ErrorStatus writeDouble(double value) override { return see(value); }
    Vstl::ErrorStatus writePoint2d(const PxGePoint2d& value) override {
        return see(value.x, value.y);
    }
    Vstl::ErrorStatus writePoint3d(const PxGePoint3d& value) override {
        return see(value.x, value.y, value.z);
    }
    Vstl::ErrorStatus writeVector2d(const PxGeVector2d& value) override {
        return see(value.x, value.y);
    }
    Vstl::ErrorStatus writeVector3d(const PxGeVector3d& value) override {
        return see(value.x, value.y, value.z);
    }
    Vstl::ErrorStatus writeScale3d(const PxGeScale3d& value) override {
        return see(value.sx, value.sy, value.sz);
    }

private:
    template <typename... Numbers> Vstl::ErrorStatus see(Numbers... numbers) {
        found = found || !(std::isfinite(numbers) && ...);
        return Vstl::eOk;
    }
};

} // namespace

VstlFieldCheck::VstlFieldCheck(bool repairs) : repairs_(repairs), outer_(gCurrent) {
    gCurrent = this;
}

VstlFieldCheck::~VstlFieldCheck() {
    gCurrent = outer_;
}

VstlFieldCheck* VstlFieldCheck::current() {
    return gCurrent;
}

std::string VstlFieldCheck::object() const {
    return byHandle_ ? vstlObjectDescription(handle_, className_.c_str()) : object_;
}

void VstlFieldCheck::report(const char* field, std::string value) {
    problems_.push_back({object(), field, std::move(value), false});
}

void VstlFieldCheck::reportLeftOut(const char* why) {
    problems_.push_back({object(), why, {}, true});
}

std::string VstlFieldCheck::report() const {
    std::string text;
    for (const Problem& problem : problems_) {
        text += "\n" + problem.object + ": ";
        if (problem.leftOut) {
            text += problem.field + (repairs_ ? "; left out." : ".");
            continue;
        }
        text += problem.field + " " + problem.value + " is out of range";
        text += repairs_ ? "; the default is kept." : ".";
    }
    return text;
}

std::string vstlObjectDescription(std::uint64_t handle, const char* className) {
    char text[32];
    std::snprintf(text, sizeof text, "%llX", static_cast<unsigned long long>(handle));
    return "Object " + std::string(text) + " (" + className + ")";
}

std::string vstlFieldValueText(double value) {
    return number(value);
}
std::string vstlFieldValueText(std::int64_t value) {
    return std::to_string(value);
}
std::string vstlFieldValueText(const PxGePoint2d& value) {
    return "(" + number(value.x) + "," + number(value.y) + ")";
}
std::string vstlFieldValueText(const PxGePoint3d& value) {
    return "(" + number(value.x) + "," + number(value.y) + "," + number(value.z) + ")";
}
std::string vstlFieldValueText(const PxGeVector2d& value) {
    return "(" + number(value.x) + "," + number(value.y) + ")";
}
std::string vstlFieldValueText(const PxGeVector3d& value) {
    return "(" + number(value.x) + "," + number(value.y) + "," + number(value.z) + ")";
}

bool vstlFieldOutOfDomain(const char* field, std::string value) {
    VstlFieldCheck* check = VstlFieldCheck::current();
    if (check == nullptr)
        return false;
    check->report(field, std::move(value));
    return check->repairs();
}

Vstl::ErrorStatus vstlReadChecked(const std::function<Vstl::ErrorStatus()>& read) {
    std::optional<VstlFieldCheck> own;
    if (VstlFieldCheck::current() == nullptr)
        own.emplace(false);
    VstlFieldCheck& check = *VstlFieldCheck::current();
    const std::size_t before = check.problems().size();
    const Vstl::ErrorStatus es = read();
    if (es != Vstl::eOk && !check.repairs() && check.problems().size() > before)
        return Vstl::eDwgNeedsRecovery;
    return es;
}

bool vstlFilesNonFiniteNumber(const PxDbObject* object) {
    NonFiniteFinder finder;
    object->dwgOutFields(&finder);
    return finder.found;
}

Vstl::ErrorStatus vstlCheckReadObject(const PxDbObject* object, bool& leaveOut) {
    leaveOut = false;
    if (!vstlFilesNonFiniteNumber(object))
        return Vstl::eOk;
    VstlFieldCheck* check = VstlFieldCheck::current();
    if (check == nullptr)
        return Vstl::eDwgNeedsRecovery;
    check->reportLeftOut("holds a number that is not finite");
    leaveOut = check->repairs();
    return leaveOut ? Vstl::eOk : Vstl::eDwgNeedsRecovery;
}

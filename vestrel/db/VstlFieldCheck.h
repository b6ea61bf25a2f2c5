// Values read from drawing and DXF files that their fields cannot hold. A reader refuses a
// drawing that has any (eDwgNeedsRecovery); under a check that repairs, as RECOVER reads, each
// such field keeps the value its object had before the read (its default) and the reading
// goes on. Either way every problem is kept, with the object it was found in, for the
// command to report.
#pragma once

#include "PxDbDwgFiler.h"
#include "PxDbFieldTable.h"
#include "PxDbObjectId.h"
#include "PxResBuf.h"

class PxDbObject;

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <vector>

class VstlFieldCheck {
public:
    struct Problem {
        std::string object; // "Object 1E (PxDbCircle)", "Header"
        std::string field;
        std::string value;
        bool leftOut = false; // the object was left out instead of repaired
    };

    // Makes this the check of the thread's readers until it is destroyed.
    explicit VstlFieldCheck(bool repairs);
    ~VstlFieldCheck();
    VstlFieldCheck(const VstlFieldCheck&) = delete;
    VstlFieldCheck& operator=(const VstlFieldCheck&) = delete;

    // The innermost check in force, or null.
    static VstlFieldCheck* current();

    bool repairs() const { return repairs_; }
    // The object whose fields are read next.
    void setObject(std::string object) {
        object_ = std::move(object);
        byHandle_ = false;
    }
    // The same by the object's handle and class: its description ("Object 1E (PxDbCircle)")
    // is made only when a problem is reported, not for every object read.
    void setObject(std::uint64_t handle, const char* className) {
        handle_ = handle;
        className_.assign(className);
        byHandle_ = true;
    }
    void report(const char* field, std::string value);
    void reportLeftOut(const char* why);
    const std::vector<Problem>& problems() const { return problems_; }
    // Drops the problems after the given count (those of a read that was given up).
    void truncate(std::size_t count) { problems_.resize(count); }

    // One line per problem, each starting with "\n": what was found and, when repairing,
    // what became of it.
    std::string report() const;

private:
    std::string object() const;

    bool repairs_;
    std::string object_;
    std::uint64_t handle_ = 0;
    std::string className_;
    bool byHandle_ = false;
    std::vector<Problem> problems_;
    VstlFieldCheck* outer_;
};

// "Object 1E (PxDbCircle)".
std::string vstlObjectDescription(std::uint64_t handle, const char* className);

// Runs a drawing read under the field check in force (under a refusing one of its own when
// there is none); a read that found values it refused gives eDwgNeedsRecovery.
Vstl::ErrorStatus vstlReadChecked(const std::function<Vstl::ErrorStatus()>& read);

// Whether the object files a number that is not finite, whichever field holds it.
bool vstlFilesNonFiniteNumber(const PxDbObject* object);

// After an object is read: one that files a number that is not finite is reported; a check
// that repairs leaves it out (the answer is true: the object is to be kept erased), and
// otherwise the read is refused (eDwgNeedsRecovery).
Vstl::ErrorStatus vstlCheckReadObject(const PxDbObject* object, bool& leaveOut);

// A value as a problem report shows it.
std::string vstlFieldValueText(double value);
std::string vstlFieldValueText(std::int64_t value);
std::string vstlFieldValueText(const PxGePoint2d& value);
std::string vstlFieldValueText(const PxGePoint3d& value);
std::string vstlFieldValueText(const PxGeVector2d& value);
std::string vstlFieldValueText(const PxGeVector3d& value);
template <typename T> std::string vstlFieldValueText(const T& value) {
    if constexpr (std::is_integral_v<T>)
        return vstlFieldValueText(static_cast<std::int64_t>(value));
    else if constexpr (requires { value.colorIndex(); })
        return vstlFieldValueText(static_cast<std::int64_t>(value.colorIndex()));
    else
        return "?";
}

// Reports a value out of its field's domain. True when the reading goes on (the check
// repairs); false when the value is refused.
bool vstlFieldOutOfDomain(const char* field, std::string value);

// Takes value into field when it lies in the field's domain (finite, and check(value));
// otherwise reports it and leaves field as it was. False when the value is refused.
template <typename T, typename Check>
bool vstlTakeFieldValue(const char* name, T& field, const T& value, Check check) {
    if (pxdbIsFinite(value) && check(value)) {
        field = value;
        return true;
    }
    return vstlFieldOutOfDomain(name, vstlFieldValueText(value));
}

// An enum's number is checked before it becomes a value of the enum.
template <typename E, typename Check>
requires std::is_enum_v<E>
bool vstlTakeEnumNumber(const char* name, E& field, std::int32_t number, Check check) {
    if (check(number)) {
        field = static_cast<E>(number);
        return true;
    }
    return vstlFieldOutOfDomain(name, vstlFieldValueText(number));
}

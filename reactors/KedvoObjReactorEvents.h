// What the object monitors share: the lines they print for a notification and the
// "Show State Dialog For" switches that open the object state dialog on a notifying object.
#pragma once

#include "PxDbObjectId.h"

#include <array>
#include <cstddef>

class PxDbObject;

// The notifications of an object monitor, in the order of the object-reactor interface.
enum class KedvoObjEvent {
    kCancelled,
    kCopied,
    kErased,
    kGoodbye,
    kOpenedForModify,
    kModified,
    kSubObjModified,
    kModifyUndone,
    kModifiedXdata,
    kUnappended,
    kReappended,
    kObjectClosed,
    kModifiedGraphics,
};
inline constexpr std::size_t kKedvoObjEventCount = 13;

class KedvoObjReactorEvents {
public:
    // Opens the object state dialog modally on an object (null for a closed object, which is
    // shown by its id); savePosition is off for closed objects.
    using StateDialog = void (*)(const PxDbObject* object, PxDbObjectId id, const char* label,
                                 bool savePosition);

    // One set of switches per kind of monitor; all start off.
    class Switches {
    public:
        bool isOn(KedvoObjEvent event) const { return m_on[index(event)]; }
        void set(KedvoObjEvent event, bool on) { m_on[index(event)] = on; }
        void setAll(bool on) { m_on.fill(on); }

    private:
        static std::size_t index(KedvoObjEvent event) { return static_cast<std::size_t>(event); }
        std::array<bool, kKedvoObjEventCount> m_on{};
    };

    static Switches& transientSwitches();
    static Switches& persistentSwitches();
    // The dialog opened by the switches; none is opened while it is not set.
    static void setStateDialog(StateDialog dialog);

    // "\n%-15s : {%-18s: %s, %s} " with the object's class name and handle.
    static void printObject(const char* tag, const char* label, const PxDbObject* object);
    // "\n%-15s : {%-18s: } " for a notification that carries only an id.
    static void printIdOnly(const char* tag, const char* label);
    // The object line under a header line: an empty tag, the label and the second object.
    static void printExtra(const char* label, const PxDbObject* object);

    // Runs the state dialog when the switch of the event is on.
    static void showState(const Switches& switches, KedvoObjEvent event, const PxDbObject* object,
                          const char* label);
    static void showClosedState(const Switches& switches, PxDbObjectId id);
};

/*
 * Builds the text of the monitors' lines and sends a finished line to two places, the command line
 * and the monitor log. The body helpers pad a label to 18 characters, line sets a body between its
 * tag and brackets, and print puts out the result. objectBody and databaseTag also hand their
 * object or database to the log, so calling them has an effect beyond the text they return.
 */
#include "reactors/KedvoReactorReport.h"

#include "PxDbObject.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "reactors/KedvoMonitorLog.h"

namespace {
constexpr int kHandleBufferSize = 256;

struct BracketPair {
    char open;
    char close;
};

BracketPair bracketPair(KedvoReactorReport::Brackets brackets) {
    switch (brackets) {
    case KedvoReactorReport::Brackets::kAngle:
        return {'<', '>'};
    case KedvoReactorReport::Brackets::kSquare:
        return {'[', ']'};
    case KedvoReactorReport::Brackets::kBrace:
        return {'{', '}'};
    }
    // Reached only by a value outside the three enumerators.
    return {'[', ']'};
}
} // namespace

CString KedvoReactorReport::line(const char* tag, Brackets brackets, const char* body,
                                 const char* tail) {
    const BracketPair pair = bracketPair(brackets);
    CString text;
    // The tag "DOC" with square brackets, the body "Saved" and the default tail gives "DOC" padded
    // to 15 characters, then " : [Saved] ". A longer tag is not cut but pushes the body to the
    // right.
    text.Format("\n%-15s : %c%s%c%s", tag != nullptr ? tag : "", pair.open,
                body != nullptr ? body : "", pair.close, tail != nullptr ? tail : "");
    return text;
}

void KedvoReactorReport::print(const char* tag, Brackets brackets, const char* body,
                               const char* tail) {
    const CString text = line(tag, brackets, body, tail);
    // The text goes in as an argument, not as the format, so a percent sign inside a name prints
    // as it stands.
    pxutPrintf("%s", text.GetString());
    KedvoMonitorLog::instance().add(tag, body, text.GetString());
}

CString KedvoReactorReport::bareBody(const char* label) {
    CString text;
    text.Format("%-18s", label != nullptr ? label : "");
    return text;
}

CString KedvoReactorReport::namedBody(const char* label, const char* name) {
    CString text;
    text.Format("%-18s: %s", label != nullptr ? label : "", name != nullptr ? name : "");
    return text;
}

CString KedvoReactorReport::objectBody(const char* label, const PxDbObject* object) {
    KedvoMonitorLog::instance().noteObject(object);
    const CString handle = handleText(object);
    const CString name = className(object);
    CString text;
    text.Format("%-18s: %s, %s", label != nullptr ? label : "", name.GetString(),
                handle.GetString());
    return text;
}

CString KedvoReactorReport::className(const PxRxObject* object) {
    const PxRxClass* objectClass = object != nullptr ? object->isA() : nullptr;
    // A null object takes this path too, so it brings up the same message box as an unregistered
    // class.
    if (objectClass == nullptr) {
        AfxMessageBox("PxRxObject class has not called rxInit()!", MB_ICONERROR);
        return "*Unknown*";
    }
    return objectClass->name();
}

CString KedvoReactorReport::handleText(const PxDbObject* object) {
    // Starting out empty makes a null object yield an empty text.
    char buffer[kHandleBufferSize] = "";
    if (object != nullptr)
        object->handle().getIntoAsciiBuffer(buffer, kHandleBufferSize);
    return buffer;
}

CString KedvoReactorReport::databaseTag(const PxDbDatabase* database) {
    KedvoMonitorLog::instance().noteDatabase(database);
    CString text;
    text.Format("<DB REACTOR: %p>", static_cast<const void*>(database));
    return text;
}

// The line format every event monitor prints: a line break, the source tag left-justified in
// 15 characters, " : ", a bracketed body whose brackets tell the kind of source, and one blank.
#pragma once

#include "CString.h"

class PxDbDatabase;
class PxDbObject;
class PxRxObject;

class KedvoReactorReport {
public:
    // Angle brackets for database-level monitors, square brackets for editor- and system-level
    // monitors, braces for per-object monitors.
    enum class Brackets { kAngle, kSquare, kBrace };

    // "\n%-15s : " + open + body + close + tail; the tail is one blank unless given.
    static CString line(const char* tag, Brackets brackets, const char* body,
                        const char* tail = " ");
    // Prints line(...) on the command line.
    static void print(const char* tag, Brackets brackets, const char* body, const char* tail = " ");

    // Body forms: "%-18s" (bare), "%-18s: %s" (named) and "%-18s: %s, %s" (object: the
    // object's class name and handle text).
    static CString bareBody(const char* label);
    static CString namedBody(const char* label, const char* name);
    static CString objectBody(const char* label, const PxDbObject* object);

    // The name of the object's runtime class; an object whose class was never registered shows
    // the message box "PxRxObject class has not called rxInit()!" and yields "*Unknown*".
    static CString className(const PxRxObject* object);
    // The object's database handle as hexadecimal text (at most 256 characters).
    static CString handleText(const PxDbObject* object);
    // "<DB REACTOR: %p>" with the database's address.
    static CString databaseTag(const PxDbDatabase* database);
};

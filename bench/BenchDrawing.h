// A drawing of N lines on a grid in the current document, made through the host's own
// document manager, and host commands run as a user types them.
#pragma once

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxResBuf.h"
#include "PxRxDictionary.h"
#include "ap/VstlDocManager.h"
#include "ed/commands/VstlEditorCommands.h"

#include <cstdint>
#include <initializer_list>

inline constexpr double kBenchSpacing = 10.0;
inline constexpr std::int64_t kBenchColumns = 1000;

// The current document, holding count lines: line i starts at column i % 1000, row i / 1000
// of a 10-unit grid and runs 5 units to the right.
inline PxDbDatabase* benchFreshDrawing(std::int64_t count) {
    static bool started = false;
    if (!started) {
        pxrxSysRegistry();
        vstlRegisterEditorCommands();
        started = true;
    }
    vstlDocManager().closeAll();
    vstlDocManager().appContextNewDocument(nullptr);
    PxDbDatabase* db = pxDocManagerPtr()->curDocument()->database();
    PxDbBlockTableRecord* space = nullptr;
    pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite);
    for (std::int64_t i = 0; i < count; ++i) {
        double x = static_cast<double>(i % kBenchColumns) * kBenchSpacing;
        double y = static_cast<double>(i / kBenchColumns) * kBenchSpacing;
        auto* line = new PxDbLine(PxGePoint3d(x, y, 0), PxGePoint3d(x + 5, y, 0));
        line->setDatabaseDefaults(db);
        space->appendPxDbEntity(line);
        line->close();
    }
    space->close();
    return db;
}

// The command with its replies, as pxedCommandS takes them ("" is RETURN).
inline void benchRunCommand(std::initializer_list<const char*> words) {
    PxResBuf* arguments = nullptr;
    for (const char* word : words) {
        PxResBuf* node = pxutBuildList(PxRb::kString, word, 0);
        if (arguments == nullptr)
            arguments = node;
        else
            pxutRbLast(arguments)->next = node;
    }
    pxedCommandS(arguments);
    pxutRelRb(arguments);
}

// The lines of the host's event-reactor notifications, shared by the event monitor and the
// editor monitor (whose interface extends the event interface); only the tag differs.
#pragma once

#include "CString.h"
#include "PxDbIdMapping.h"
#include "PxGeMatrix3d.h"
#include "PxGePoint3d.h"
#include "inspect/KedvoUiTdmIdMap.h"
#include "reactors/KedvoMonitorLines.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

template <typename Base> class KedvoEventReporter : public Base {
public:
    // Keeps the pointer, not the characters, so the tag must outlive the reporter; a string
    // literal does.
    explicit KedvoEventReporter(const char* tag) : tag_(tag) {}

    bool showDetails() const { return showDetails_; }
    void setShowDetails(bool showDetails) { showDetails_ = showDetails; }

    void dwgFileOpened(PxDbDatabase* database, const char* fileName) override {
        CString text;
        text.Format("DWG File Opened: \"%s\"", fileName);
        db(text, database);
    }
    void initialDwgFileOpenComplete(PxDbDatabase* database) override {
        db("Initial DWG File Open Complete", database);
    }
    void databaseConstructed(PxDbDatabase* database) override {
        db("Database Constructed", database);
    }
    void databaseToBeDestroyed(PxDbDatabase* database) override {
        db("Database To Be Destroyed", database);
    }
    void beginSave(PxDbDatabase* database, const char* intendedName) override {
        CString text;
        // For the name a.dwg the text reads Begin Save: intended name = "a.dwg", and db then adds
        // the database after it.
        text.Format("Begin Save: intended name = \"%s\"", intendedName);
        db(text, database);
    }
    void saveComplete(PxDbDatabase* database, const char* actualName) override {
        CString text;
        text.Format("Save Complete: actual name = \"%s\"", actualName);
        db(text, database);
    }
    void abortSave(PxDbDatabase* database) override { db("AbortSave", database); }
    void beginDxfIn(PxDbDatabase* database) override { db("Begin Dxf In", database); }
    void abortDxfIn(PxDbDatabase* database) override { db("Abort Dxf In", database); }
    void dxfInComplete(PxDbDatabase* database) override { db("Dxf In Complete", database); }
    void beginDxfOut(PxDbDatabase* database) override { db("Begin Dxf Out", database); }
    void abortDxfOut(PxDbDatabase* database) override { db("Abort Dxf Out", database); }
    void dxfOutComplete(PxDbDatabase* database) override { db("Dxf Out Complete", database); }

    void beginInsert(PxDbDatabase* to, const PxGeMatrix3d&, PxDbDatabase* from) override {
        toFrom("Begin Insert (Matrix Form)", to, from);
    }
    void beginInsert(PxDbDatabase* to, const char* blockName, PxDbDatabase* from) override {
        CString text;
        text.Format("Begin Insert: \"%s\"", blockName);
        toFrom(text, to, from);
    }
    void otherInsert(PxDbDatabase* to, PxDbIdMapping& idMap, PxDbDatabase* from) override {
        toFrom("Other Insert", to, from);
        details(idMap, "Other Insert");
    }
    void abortInsert(PxDbDatabase* to) override { db("Abort Insert", to); }
    void endInsert(PxDbDatabase* to) override { db("End Insert", to); }

    void wblockNotice(PxDbDatabase* database) override { db("Wblock Notice", database); }
    void beginWblock(PxDbDatabase* to, PxDbDatabase* from) override {
        toFrom("Begin Wblock Entire Database", to, from);
    }
    void beginWblock(PxDbDatabase* to, PxDbDatabase* from, PxDbObjectId blockId) override {
        CString name;
        if (KedvoTools::symbolName(blockId, name) != Vstl::eOk)
            name.Empty();
        CString text;
        text.Format("Begin Wblock (2): blkname = %s", name.GetString());
        toFrom(text, to, from);
    }
    void beginWblock(PxDbDatabase* to, PxDbDatabase* from,
                     const PxGePoint3d& insertionPoint) override {
        CString pointText;
        CString text;
        text.Format("Begin Wblock (1): insert pt = %s",
                    KedvoText::point3dText(insertionPoint, pointText));
        toFrom(text, to, from);
    }
    void otherWblock(PxDbDatabase* to, PxDbIdMapping& idMap, PxDbDatabase* from) override {
        toFrom("Other Wblock", to, from);
        details(idMap, "Other Wblock");
    }
    void abortWblock(PxDbDatabase* to) override { db("Abort Wblock", to); }
    void endWblock(PxDbDatabase* to) override { db("End Wblock", to); }
    void beginWblockObjects(PxDbDatabase* database, PxDbIdMapping& idMap) override {
        db("Begin Wblock Objects", database);
        details(idMap, "Begin Wblock Objects");
    }

    void beginDeepClone(PxDbDatabase* to, PxDbIdMapping& idMap) override {
        CString contextText;
        CString text;
        text.Format("Begin Deep Clone: context = %s",
                    KedvoText::deepCloneContextText(idMap.deepCloneContext(), contextText));
        db(text, to);
        details(idMap, "Begin Deep Clone");
    }
    void beginDeepCloneXlation(PxDbIdMapping& idMap, Vstl::ErrorStatus*) override {
        plain("Begin Deep Clone Translation");
        details(idMap, "Begin Deep Clone Xlation");
    }
    void abortDeepClone(PxDbIdMapping& idMap) override {
        plain("Abort Deep Clone");
        details(idMap, "Abort Deep Clone");
    }
    void endDeepClone(PxDbIdMapping& idMap) override {
        plain("End Deep Clone");
        details(idMap, "End Deep Clone");
    }
    void partialOpenNotice(PxDbDatabase* database) override { db("Partial Open Notice", database); }

protected:
    const char* tag() const { return tag_; }
    void plain(const char* text) const { KedvoMonitorLines::plain(tag_, text); }
    void db(const char* text, PxDbDatabase* database) const {
        KedvoMonitorLines::db(tag_, text, database);
    }
    void toFrom(const char* text, PxDbDatabase* to, PxDbDatabase* from) const {
        KedvoMonitorLines::toFrom(tag_, text, to, from);
    }
    // With show details set, the id map browser over the notification's mapping; the
    // notification returns when it is closed.
    void details(PxDbIdMapping& idMap, const char* caption) const {
        if (!showDetails_)
            return;
        KedvoUiTdmIdMap browser(idMap, pxedGetVstlDwgView(), caption);
        browser.DoModal();
    }

private:
    const char* tag_;
    // Off until setShowDetails turns it on; the lines printed by this class are the same either
    // way.
    bool showDetails_ = false;
};

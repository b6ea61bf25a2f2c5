// Every notification of the editor, event, document, transaction and input-context interfaces,
// sent once to its monitor, with the exact line the monitor prints for it.
#include "MonitorFixture.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbIdMapping.h"
#include "PxDbLine.h"
#include "PxEditorReactor.h"
#include "PxGeMatrix3d.h"
#include "PxTransactionManager.h"
#include "reactors/KedvoDocumentReactor.h"
#include "reactors/KedvoEdInputContextReactor.h"
#include "reactors/KedvoEditorReactor.h"
#include "reactors/KedvoEventReactor.h"
#include "reactors/KedvoTransactionReactor.h"

#include <cstdio>
#include <functional>

namespace {

// "\n<tag padded to 15> : " and the body.
std::string reportLine(const std::string& tag, const std::string& body) {
    char padded[64];
    // The width is a minimum, so a longer tag is neither cut nor padded. "[ED REACTOR]" has 12
    // characters and gets three blanks, "[EVENT REACTOR]" has exactly 15 and gets none, and
    // "[TRANSACT REACTOR]" with 18 pushes its colon to the right.
    std::snprintf(padded, sizeof padded, "%-15s", tag.c_str());
    return "\n" + std::string(padded) + " : " + body;
}

// Provides a drawing with one line and one circle, a second database as the other side of inserts
// and wblocks, and helpers that build the expected text. The tests call the monitors' methods
// directly, so a notification such as databaseToBeDestroyed leaves its database usable for the
// rows after it.
class EveryNotification : public MonitorTest {
protected:
    // The base part comes first because it creates the document, db and the scripted input that
    // the lines below depend on.
    void SetUp() override {
        MonitorTest::SetUp();
        other = new PxDbDatabase();
        lineId = append(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)));
        circleId = append(new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 5));
        // beginDeepClone prints the context of this mapping; kDcObjects is what its row expects as
        // "context = Objects".
        mapping.setDeepCloneContext(PxDb::kDcObjects);
        printed();
    }
    // The fixture made other with new and deletes it itself, while the document's database db is
    // left to the base class, which closes the documents.
    void TearDown() override {
        delete other;
        MonitorTest::TearDown();
    }

    // Adds the entity to the model space of db and returns the id that appendPxDbEntity fills in.
    // Callers hand over a new entity and keep only the id: entity and record are both closed here,
    // so that later code can open them again.
    PxDbObjectId append(PxDbEntity* entity) {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        entity->setDatabaseDefaults(db);
        PxDbObjectId id;
        EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
        entity->close();
        space->close();
        return id;
    }
    // The test sets no handle of its own, so the redirected and comandeered rows read the expected
    // one from the object id at run time.
    std::string handleOf(PxDbObjectId id) const {
        char buffer[32] = "";
        id.handle().getIntoAsciiBuffer(buffer, sizeof buffer);
        return buffer;
    }
    // Lets KedvoText word the object, so the swap test checks how the monitor arranges two object
    // texts and not how one is worded. It opens for read because that test calls it while already
    // holding both objects open for read.
    std::string objectText(PxDbObjectId id) const {
        PxDbObject* object = nullptr;
        EXPECT_EQ(pxdbOpenObject(object, id, PxDb::kForRead), Vstl::eOk);
        CString text;
        KedvoText::objectText(object, text);
        object->close();
        return text.GetString();
    }

    // The body forms of the editor-level monitors.
    static std::string plain(const std::string& text) { return "[" + text + "] "; }
    // A default argument cannot name the member db, so a null database stands for it. The abort
    // and end of a wblock pass other, the receiving database. Three blanks precede the parenthesis
    // here, where plain ends in a single one.
    std::string onDb(const std::string& text, PxDbDatabase* database = nullptr) const {
        return "[" + text + "]   (Db = " + dbText(database != nullptr ? database : db) + ")";
    }
    std::string toFrom(const std::string& text, PxDbDatabase* to, PxDbDatabase* from) const {
        return "[" + text + "]   (To = " + dbText(to) + ", From = " + dbText(from) + ")";
    }
    // Inserts, attaches and restores bring other into db: beginInsert(db, "DOOR", other) expects
    // To = db and From = other.
    std::string intoThis(const std::string& text) const { return toFrom(text, db, other); }
    // A wblock runs the opposite way: beginWblock(other, db) expects To = other and From = db.
    std::string intoOther(const std::string& text) const { return toFrom(text, other, db); }

    PxDbDatabase* other = nullptr;
    PxDbObjectId lineId;
    PxDbObjectId circleId;
    PxDbIdMapping mapping;
};

// The event interface, which the editor interface extends: the event monitor reports rows up
// to the partial open notice, the editor monitor every row.
TEST_F(EveryNotification, OfTheEventInterfaceUnderTheEventAndTheEditorTag) {
    // body leaves out the tag, because one row serves two monitors that differ in the tag alone.
    // eventMonitorReports comes last with a default, so a row states it just where the event
    // monitor stays silent.
    struct Case {
        std::function<void(PxRxEventReactor&)> notify;
        std::string body;
        bool eventMonitorReports = true;
    };
    // Its type selects the matrix overload of beginInsert; the expected text says "(Matrix Form)"
    // and shows none of its values.
    const PxGeMatrix3d shift = PxGeMatrix3d::translation(PxGeVector3d(1, 0, 0));
    // beginDeepCloneXlation takes a pointer, so the variable has to live until the loop has run
    // that row.
    Vstl::ErrorStatus status = Vstl::eOk;
    // redirected(circleId, lineId) and comandeered(db, lineId, other) are both expected to print
    // the line, which is the second argument in each.
    const std::string line = handleOf(lineId);
    // The expected bodies are built while the array is initialised, before the monitors exist; the
    // lambdas run later in the loop and capture by reference, so what they name must stay alive in
    // this test. The xref rows cover the activity codes 0 to 8 between them: 0 prints as Start, 2
    // as Start Item, 8 as Start XBind Symbol, while 1 has no word and prints as the number. That
    // same row sends a null path, which prints as "(NULL)".
    const Case cases[] = {
        {[&](PxRxEventReactor& m) { m.dwgFileOpened(db, "a.dwg"); },
         onDb("DWG File Opened: \"a.dwg\"")},
        {[&](PxRxEventReactor& m) { m.initialDwgFileOpenComplete(db); },
         onDb("Initial DWG File Open Complete")},
        {[&](PxRxEventReactor& m) { m.databaseConstructed(db); }, onDb("Database Constructed")},
        {[&](PxRxEventReactor& m) { m.databaseToBeDestroyed(db); },
         onDb("Database To Be Destroyed")},
        {[&](PxRxEventReactor& m) { m.beginSave(db, "b.dwg"); },
         onDb("Begin Save: intended name = \"b.dwg\"")},
        {[&](PxRxEventReactor& m) { m.saveComplete(db, "c.dwg"); },
         onDb("Save Complete: actual name = \"c.dwg\"")},
        {[&](PxRxEventReactor& m) { m.abortSave(db); }, onDb("AbortSave")},
        {[&](PxRxEventReactor& m) { m.beginDxfIn(db); }, onDb("Begin Dxf In")},
        {[&](PxRxEventReactor& m) { m.abortDxfIn(db); }, onDb("Abort Dxf In")},
        {[&](PxRxEventReactor& m) { m.dxfInComplete(db); }, onDb("Dxf In Complete")},
        {[&](PxRxEventReactor& m) { m.beginDxfOut(db); }, onDb("Begin Dxf Out")},
        {[&](PxRxEventReactor& m) { m.abortDxfOut(db); }, onDb("Abort Dxf Out")},
        {[&](PxRxEventReactor& m) { m.dxfOutComplete(db); }, onDb("Dxf Out Complete")},
        {[&](PxRxEventReactor& m) { m.beginInsert(db, shift, other); },
         intoThis("Begin Insert (Matrix Form)")},
        {[&](PxRxEventReactor& m) { m.beginInsert(db, "DOOR", other); },
         intoThis("Begin Insert: \"DOOR\"")},
        {[&](PxRxEventReactor& m) { m.otherInsert(db, mapping, other); }, intoThis("Other Insert")},
        {[&](PxRxEventReactor& m) { m.abortInsert(db); }, onDb("Abort Insert")},
        {[&](PxRxEventReactor& m) { m.endInsert(db); }, onDb("End Insert")},
        {[&](PxRxEventReactor& m) { m.wblockNotice(db); }, onDb("Wblock Notice")},
        {[&](PxRxEventReactor& m) { m.beginWblock(other, db); },
         intoOther("Begin Wblock Entire Database")},
        {[&](PxRxEventReactor& m) { m.beginWblock(other, db, db->modelSpaceId()); },
         intoOther("Begin Wblock (2): blkname = *Model_Space")},
        {[&](PxRxEventReactor& m) { m.beginWblock(other, db, PxGePoint3d(1, 2, 0)); },
         intoOther("Begin Wblock (1): insert pt = (1.0000, 2.0000, 0.0000)")},
        {[&](PxRxEventReactor& m) { m.otherWblock(other, mapping, db); },
         intoOther("Other Wblock")},
        {[&](PxRxEventReactor& m) { m.abortWblock(other); }, onDb("Abort Wblock", other)},
        {[&](PxRxEventReactor& m) { m.endWblock(other); }, onDb("End Wblock", other)},
        {[&](PxRxEventReactor& m) { m.beginWblockObjects(db, mapping); },
         onDb("Begin Wblock Objects")},
        {[&](PxRxEventReactor& m) { m.beginDeepClone(db, mapping); },
         onDb("Begin Deep Clone: context = Objects")},
        {[&](PxRxEventReactor& m) { m.beginDeepCloneXlation(mapping, &status); },
         plain("Begin Deep Clone Translation")},
        {[&](PxRxEventReactor& m) { m.abortDeepClone(mapping); }, plain("Abort Deep Clone")},
        {[&](PxRxEventReactor& m) { m.endDeepClone(mapping); }, plain("End Deep Clone")},
        {[&](PxRxEventReactor& m) { m.partialOpenNotice(db); }, onDb("Partial Open Notice")},
        // Attach, restore, redirection and xref sub-commands: the editor monitor's only.
        {[&](PxRxEventReactor& m) { m.beginAttach(db, "x.dwg", other); },
         intoThis("Begin Attach: x.dwg"), false},
        {[&](PxRxEventReactor& m) { m.otherAttach(db, other); }, intoThis("Other Attach"), false},
        {[&](PxRxEventReactor& m) { m.abortAttach(db); }, onDb("Abort Attach"), false},
        {[&](PxRxEventReactor& m) { m.endAttach(db); }, onDb("End Attach"), false},
        {[&](PxRxEventReactor& m) { m.redirected(circleId, lineId); },
         "[Redirected        : PxDbLine, " + line + "] ", false},
        {[&](PxRxEventReactor& m) { m.comandeered(db, lineId, other); },
         "[Comandeered       : PxDbLine, " + line + "] ", false},
        {[&](PxRxEventReactor& m) { m.beginRestore(db, "x", other); }, intoThis("Begin Restore"),
         false},
        {[&](PxRxEventReactor& m) { m.abortRestore(db); }, onDb("Abort Restore"), false},
        {[&](PxRxEventReactor& m) { m.endRestore(db); }, onDb("End Restore"), false},
        {[&](PxRxEventReactor& m) { m.xrefSubcommandBindItem(db, 2, lineId); },
         plain("Xref sub-command bind item: activity = Start Item"), false},
        {[&](PxRxEventReactor& m) { m.xrefSubcommandBindItem(db, 8, lineId); },
         plain("Xref sub-command bind item: activity = Start XBind Symbol"), false},
        {[&](PxRxEventReactor& m) { m.xrefSubcommandAttachItem(db, 0, "a.dwg"); },
         plain("Xref sub-command attach item: activity = Start, path = a.dwg"), false},
        {[&](PxRxEventReactor& m) { m.xrefSubcommandAttachItem(db, 1, nullptr); },
         plain("Xref sub-command attach item: activity = 1, path = (NULL)"), false},
        {[&](PxRxEventReactor& m) { m.xrefSubcommandOverlayItem(db, 3, "o.dwg"); },
         plain("Xref sub-command overlay item: activity = End Item, path = o.dwg"), false},
        {[&](PxRxEventReactor& m) { m.xrefSubcommandDetachItem(db, 4, lineId); },
         plain("Xref sub-command detach item: activity = End"), false},
        {[&](PxRxEventReactor& m) { m.xrefSubcommandPathItem(5, lineId, "new.dwg"); },
         plain("Xref sub-command path item: activity = Will Abort, path = new.dwg"), false},
        {[&](PxRxEventReactor& m) { m.xrefSubcommandReloadItem(db, 6, lineId); },
         plain("Xref sub-command reload item: activity = Aborted"), false},
        {[&](PxRxEventReactor& m) { m.xrefSubcommandUnloadItem(db, 7, lineId); },
         plain("Xref sub-command unload item: activity = Start XBind Block"), false},
    };
    KedvoEventReactor event;
    KedvoEditorReactor editor;
    // Clears whatever creating the monitors may have printed, so the first row is compared with
    // its own output alone.
    printed();
    for (const Case& c : cases) {
        // notify receives the event interface for either monitor. The overloads of beginInsert and
        // beginWblock are therefore looked up there, and virtual dispatch picks the monitor's own
        // version.
        c.notify(static_cast<PxRxEventReactor&>(event));
        // For the rows from beginAttach on, the event monitor must print nothing at all, hence the
        // empty string. printed() also empties the buffer, so the editor check below sees only its
        // own line.
        EXPECT_EQ(printed(), c.eventMonitorReports ? reportLine("[EVENT REACTOR]", c.body) : "");
        c.notify(static_cast<PxRxEventReactor&>(editor));
        EXPECT_EQ(printed(), reportLine("[ED REACTOR]", c.body));
    }
}

TEST_F(EveryNotification, OfTheEditorInterfaceUnderTheEditorTag) {
    // line is the complete output and not just a body, since the rows differ in more than text:
    // the modeless rows carry the event tag, an unsuccessful sysVarChanged adds a second line, and
    // beginClose and viewChanged print nothing.
    struct Case {
        std::function<void(PxEditorReactor2&)> notify;
        std::string line;
    };
    const std::string tag = "[ED REACTOR]";
    // Fixes the editor tag for the usual rows. For "Lisp Ended" the result has four blanks before
    // the colon, three from the padding and one from the separator, and ends in the blank that
    // plain leaves.
    auto ed = [&](const std::string& body) { return reportLine(tag, body); };
    // The array and the click point only fill the parameters; the expected lines name neither the
    // id nor the coordinates.
    PxDbObjectIdArray lazy;
    lazy.append(lineId);
    const PxGePoint3d click(1, 1, 0);
    // The undo rows pin how an activity is worded: 0 is None, 1 is One, 2 is All, and 3, which has
    // no word, prints as the number. A bool may select the text, as in docFrameMovedOrResized with
    // Moved for true and Resized for false, or appear as a digit, as in undoSubcommandAuto, where
    // false gives state = 0.
    const Case cases[] = {
        {[](PxEditorReactor2& m) { m.unknownCommand("FOO"); }, ed(plain("Unknown Command: FOO"))},
        {[](PxEditorReactor2& m) { m.commandWillStart("LINE"); },
         ed(plain("Command Will Start: LINE"))},
        {[](PxEditorReactor2& m) { m.commandEnded("LINE"); }, ed(plain("Command Ended: LINE"))},
        {[](PxEditorReactor2& m) { m.commandCancelled("LINE"); },
         ed(plain("Command Cancelled: LINE"))},
        {[](PxEditorReactor2& m) { m.commandFailed("LINE"); }, ed(plain("Command Failed: LINE"))},
        {[](PxEditorReactor2& m) { m.lispWillStart("(setq a 1)"); },
         ed(plain("Lisp Will Start: first line = (setq a 1)"))},
        {[](PxEditorReactor2& m) { m.lispEnded(); }, ed(plain("Lisp Ended"))},
        {[](PxEditorReactor2& m) { m.lispCancelled(); }, ed(plain("Lisp Cancelled"))},
        {[](PxEditorReactor2& m) { m.beginDwgOpen("d.dwg"); },
         ed(plain("Begin DWG Open: \"d.dwg\""))},
        {[&](PxEditorReactor2& m) { m.endDwgOpen("d.dwg", db); },
         ed(plain("End DWG Open: \"d.dwg\""))},
        {[](PxEditorReactor2& m) { m.sysVarChanged("CLAYER", true); },
         ed(plain("Sysvar Changed: CLAYER"))},
        {[](PxEditorReactor2& m) { m.sysVarChanged("CLAYER", false); },
         ed(plain("Sysvar Changed: CLAYER")) + "\n*** SYSVAR NOT CHANGED SUCCESSFULLY!!! ***"},
        {[](PxEditorReactor2& m) { m.sysVarWillChange("CLAYER"); },
         ed(plain("Sysvar Will Change: CLAYER"))},
        {[](PxEditorReactor2& m) { m.undoSubcommandAuto(1, false); },
         ed(plain("Undo Subcommand Auto: activity = One, state = 0"))},
        {[](PxEditorReactor2& m) { m.undoSubcommandControl(2, 0); },
         ed(plain("Undo Subcommand Control: activity = All, option = 0"))},
        {[](PxEditorReactor2& m) { m.undoSubcommandBegin(0); },
         ed(plain("Undo Subcommand Begin: activity = None"))},
        {[](PxEditorReactor2& m) { m.undoSubcommandEnd(1); },
         ed(plain("Undo Subcommand End: activity = One"))},
        {[](PxEditorReactor2& m) { m.undoSubcommandMark(2); },
         ed(plain("Undo Subcommand Mark: activity = All"))},
        {[](PxEditorReactor2& m) { m.undoSubcommandBack(3); },
         ed(plain("Undo Subcommand Back: activity = 3"))},
        {[](PxEditorReactor2& m) { m.undoSubcommandNumber(1, 3); },
         ed(plain("Undo Subcommand Number: activity = One, #3"))},
        {[](PxEditorReactor2& m) { m.pickfirstModified(); }, ed(plain("Pickfirst Modified"))},
        {[](PxEditorReactor2& m) { m.layoutSwitched("Layout1"); },
         ed(plain("Layout Switched: Layout1"))},
        {[&](PxEditorReactor2& m) { m.beginDoubleClick(click); }, ed(plain("Begin Double-click"))},
        {[&](PxEditorReactor2& m) { m.beginRightClick(click); }, ed(plain("Begin Right-click"))},
        {[](PxEditorReactor2& m) { m.toolbarBitmapSizeWillChange(true); },
         ed(plain("Toolbar Bitmap Size Will Change"))},
        {[](PxEditorReactor2& m) { m.toolbarBitmapSizeChanged(false); },
         ed(plain("Toolbar Bitmap Size Changed"))},
        {[&](PxEditorReactor2& m) { m.objectsLazyLoaded(lazy); }, ed(plain("Objects Lazy Loaded"))},
        {[](PxEditorReactor2& m) { m.beginQuit(); }, ed(plain("Begin Quit"))},
        {[](PxEditorReactor2& m) { m.quitAborted(); }, ed(plain("Quit Aborted"))},
        {[](PxEditorReactor2& m) { m.quitWillStart(); }, ed(plain("Quit Will Start"))},
        // Left to the host's default behaviour.
        {[&](PxEditorReactor2& m) { m.beginClose(db); }, ""},
        {[](PxEditorReactor2& m) { m.viewChanged(); }, ""},
        // The modeless operations carry the event monitor's tag.
        {[](PxEditorReactor2& m) { m.modelessOperationWillStart("Kedvo-Test"); },
         reportLine("[EVENT REACTOR]", plain("Modeless Operation Will Start, Kedvo-Test"))},
        {[](PxEditorReactor2& m) { m.modelessOperationEnded("Kedvo-Test"); },
         reportLine("[EVENT REACTOR]", plain("Modeless Operation Ended, Kedvo-Test"))},
        {[&](PxEditorReactor2& m) { m.docCloseWillStart(db); }, ed(onDb("Doc Close Will Start"))},
        {[](PxEditorReactor2& m) { m.docFrameMovedOrResized(0, true); },
         ed(plain("Doc Frame Moved"))},
        {[](PxEditorReactor2& m) { m.docFrameMovedOrResized(0, false); },
         ed(plain("Doc Frame Resized"))},
        {[](PxEditorReactor2& m) { m.mainFrameMovedOrResized(0, true); },
         ed(plain("Main Frame Moved"))},
        {[](PxEditorReactor2& m) { m.mainFrameMovedOrResized(0, false); },
         ed(plain("Main Frame Resized"))},
    };
    KedvoEditorReactor editor;
    printed();
    for (const Case& c : cases) {
        c.notify(editor);
        EXPECT_EQ(printed(), c.line);
    }
}

// The null id is the second argument, the one the monitor opens; the valid lineId in front makes
// no difference. Opening fails with eNullObjectId, and the notice is still printed, but without
// the class name and handle that follow the colon in the successful row.
TEST_F(EveryNotification, ARedirectedObjectThatCannotBeOpenedPrintsTheErrorThenTheTextAlone) {
    KedvoEditorReactor editor;
    printed();
    editor.redirected(lineId, PxDbObjectId::kNull);
    EXPECT_EQ(printed(),
              "\nZEV ERROR: eNullObjectId" + reportLine("[ED REACTOR]", "[Redirected] "));
}

TEST_F(EveryNotification, OfTheDocumentManagerUnderTheDocumentsTitle) {
    struct Case {
        std::function<void(KedvoDocumentReactor&)> notify;
        // Empty where the monitor must stay silent: documentDestroyed, which passes a file name
        // and no document, and documentBecameCurrent and documentActivated with null.
        std::string line;
    };
    // The test does not choose the title of its document, so the tag is built from it at run time.
    // documentActivationModified passes no document, and its row spells the tag with an empty
    // title, "<DOC REACTOR: >", which is 15 characters long and needs no padding.
    const std::string tag = std::string("<DOC REACTOR: ") + document->docTitle() + ">";
    auto doc = [&](const std::string& text) { return reportLine(tag, plain(text)); };
    const Case cases[] = {
        {[&](KedvoDocumentReactor& m) { m.documentCreateStarted(document); },
         doc("Document Create Started")},
        {[&](KedvoDocumentReactor& m) { m.documentCreated(document); }, doc("Document Created")},
        {[&](KedvoDocumentReactor& m) { m.documentToBeDestroyed(document); },
         doc("Document To Be Destroyed")},
        {[](KedvoDocumentReactor& m) { m.documentDestroyed("a.dwg"); }, ""},
        {[&](KedvoDocumentReactor& m) { m.documentCreateCanceled(document); },
         doc("Document Create Canceled")},
        {[&](KedvoDocumentReactor& m) {
             // The lock modes and the command are passed but not expected in the line; of the
             // three lock notices, only the veto names its command.
             m.documentLockModeWillChange(document, PxAp::kNone, PxAp::kWrite, PxAp::kNone,
                                          "ERASE");
         },
         doc("Document Lock Mode Will Change")},
        {[&](KedvoDocumentReactor& m) { m.documentLockModeChangeVetoed(document, "ERASE"); },
         doc("Document Lock Mode Change Vetoed, CmdName = ERASE")},
        {[&](KedvoDocumentReactor& m) {
             m.documentLockModeChanged(document, PxAp::kNone, PxAp::kWrite, PxAp::kWrite, "ERASE");
         },
         doc("Document Lock Mode Changed")},
        {[&](KedvoDocumentReactor& m) { m.documentBecameCurrent(document); },
         doc("Document Became Current")},
        {[](KedvoDocumentReactor& m) { m.documentBecameCurrent(nullptr); }, ""},
        {[&](KedvoDocumentReactor& m) { m.documentToBeActivated(document); },
         doc("Document To Be Activated")},
        {[&](KedvoDocumentReactor& m) { m.documentToBeDeactivated(document); },
         doc("Document To Be De-activated")},
        {[](KedvoDocumentReactor& m) { m.documentActivationModified(true); },
         reportLine("<DOC REACTOR: >", plain("Document Activation Modified (Activation = True)"))},
        {[&](KedvoDocumentReactor& m) { m.documentActivated(document); },
         doc("Document Activated")},
        {[](KedvoDocumentReactor& m) { m.documentActivated(nullptr); }, ""},
    };
    KedvoDocumentReactor monitor;
    printed();
    for (const Case& c : cases) {
        c.notify(monitor);
        EXPECT_EQ(printed(), c.line);
    }
}

// The test starts no transaction: the manager serves as the pointer whose address the monitor
// prints, and the count of 2 is made up here.
TEST_F(EveryNotification, OfATransactionManagerWithTheCountAndTheManager) {
    PxTransactionManager* manager = db->transactionManager();
    char address[32];
    // How %p looks depends on the C library, so the expected address is formatted at run time
    // instead of being written out. The format requires a void pointer, hence the cast.
    std::snprintf(address, sizeof address, "%p", static_cast<void*>(manager));
    // The 2 in the text has to agree with the count that the loop passes.
    auto counted = [&](const char* text) {
        return reportLine("[TRANSACT REACTOR]",
                          std::string("[2 --> ") + text + "] (TrMgr = " + address + ")");
    };
    using Notification = void (PxTransactionReactor::*)(int&, PxTransactionManager*);
    struct Case {
        // The notifications in the table share one signature, so a pointer to member does the work
        // of the lambdas in the other tests. It names the base class method, and calling it on the
        // monitor still reaches the monitor's override.
        Notification notify;
        const char* text;
    };
    const Case cases[] = {
        {&PxTransactionReactor::transactionAboutToStart, "Transaction About To Start"},
        {&PxTransactionReactor::transactionStarted, "Transaction Started"},
        {&PxTransactionReactor::transactionAboutToEnd, "Transaction About To End"},
        {&PxTransactionReactor::transactionEnded, "Transaction Ended"},
        {&PxTransactionReactor::transactionAboutToAbort, "Transaction About To Abort"},
        {&PxTransactionReactor::transactionAborted, "Transaction Aborted"},
        {&PxTransactionReactor::endCalledOnOutermostTransaction,
         "End Called On Outermost Transaction"},
    };
    KedvoTransactionReactor monitor;
    printed();
    for (const Case& c : cases) {
        // The parameter is a non-const reference, so it needs a variable; a fresh one for each row
        // keeps a change made by one notification from reaching the next.
        int count = 2;
        (monitor.*c.notify)(count, manager);
        EXPECT_EQ(printed(), counted(c.text));
    }
    PxDbObject* line = nullptr;
    PxDbObject* circle = nullptr;
    ASSERT_EQ(pxdbOpenObject(line, lineId, PxDb::kForRead), Vstl::eOk);
    ASSERT_EQ(pxdbOpenObject(circle, circleId, PxDb::kForRead), Vstl::eOk);
    const std::string swapped =
        "\n    SWAPPED: " + objectText(lineId) + " --> " + objectText(circleId);
    // Emptied after the expected text is ready and just before the call, so that only the
    // notification's own output is compared.
    printed();
    // The arguments set the direction of the arrow: line first and circle second give line -->
    // circle. Both objects stay open until the call is over, because the monitor gets pointers and
    // not ids.
    monitor.objectIdSwapped(line, circle, manager);
    line->close();
    circle->close();
    // This notification carries no count, so the "2 -->" is missing, and the two objects follow on
    // a line of their own, indented by four blanks.
    EXPECT_EQ(printed(), reportLine("[TRANSACT REACTOR]",
                                    std::string("[ObjectId Swapped] (TrMgr = ") + address + ")") +
                             swapped);
}

// Only the heading of a notification is checked: the points, numbers, prompts and replies passed
// below do not occur in the expected text.
TEST_F(EveryNotification, OfTheInputContextAsHeaders) {
    const PxGePoint3d point(1, 2, 0);
    const PxGeVector3d vector(1, 0, 0);
    const int number = 3;
    const double real = 0.5;
    const PxArray<PxGePoint3d> noPoints;
    const PxDbObjectIdArray noIds;
    const PxGeMatrix3d identity;
    struct Case {
        std::function<void(PxEdInputContextReactor&)> notify;
        // The bare heading; the loop adds the tag and the brackets. It is matched to the letter,
        // so "End GetOrientation" stands without the blank that "Begin Get Orientation" has.
        const char* text;
    };
    const Case cases[] = {
        {[&](PxEdInputContextReactor& m) { m.beginGetPoint(&point, "P", 0, nullptr); },
         "Begin Get Point"},
        {[&](PxEdInputContextReactor& m) { m.endGetPoint(5100, point, nullptr); }, "End Get Point"},
        {[&](PxEdInputContextReactor& m) { m.beginGetAngle(&point, "A", 0, nullptr); },
         "Begin Get Angle"},
        {[&](PxEdInputContextReactor& m) { m.endGetAngle(5100, real, nullptr); }, "End Get Angle"},
        {[&](PxEdInputContextReactor& m) { m.beginGetDistance(&point, "D", 0, nullptr); },
         "Begin Get Distance"},
        {[&](PxEdInputContextReactor& m) { m.endGetDistance(5100, real, nullptr); },
         "End Get Distance"},
        {[&](PxEdInputContextReactor& m) { m.beginGetOrientation(&point, "O", 0, nullptr); },
         "Begin Get Orientation"},
        {[&](PxEdInputContextReactor& m) { m.endGetOrientation(5100, real, nullptr); },
         "End GetOrientation"},
        {[&](PxEdInputContextReactor& m) { m.beginGetCorner(&point, "C", 0, nullptr); },
         "Begin Get Corner"},
        {[&](PxEdInputContextReactor& m) { m.endGetCorner(5100, point, nullptr); },
         "End Get Corner"},
        {[&](PxEdInputContextReactor& m) { m.beginGetScaleFactor(&point, "S", 0, nullptr); },
         "Begin Get Scale Factor"},
        {[&](PxEdInputContextReactor& m) { m.endGetScaleFactor(5100, real, nullptr); },
         "End Get Scale Factor"},
        {[](PxEdInputContextReactor& m) { m.beginGetString("T", 0); }, "Begin Get String"},
        {[](PxEdInputContextReactor& m) { m.endGetString(5100, "text"); }, "End Get String"},
        {[](PxEdInputContextReactor& m) { m.beginGetKeyword("K", 0, "Yes No"); },
         "Begin Get Keyword"},
        {[](PxEdInputContextReactor& m) { m.endGetKeyword(5100, "Yes"); }, "End Get Keyword"},
        {[&](PxEdInputContextReactor& m) { m.beginGetInteger(&number, "I", 0, nullptr); },
         "Begin Get Integer"},
        {[](PxEdInputContextReactor& m) { m.endGetInteger(5100, 4, nullptr); }, "End Get Integer"},
        {[&](PxEdInputContextReactor& m) { m.beginGetColor(&number, "C", 0, nullptr); },
         "Begin Get Color"},
        {[](PxEdInputContextReactor& m) { m.endGetColor(5100, 1, nullptr); }, "End Get Color"},
        {[&](PxEdInputContextReactor& m) { m.beginGetReal(&real, "R", 0, nullptr); },
         "Begin Get Real"},
        {[](PxEdInputContextReactor& m) { m.endGetReal(5100, 2.5, nullptr); }, "End Get Real"},
        {[](PxEdInputContextReactor& m) { m.beginEntsel("E", 0, nullptr); }, "Begin Entsel"},
        {[&](PxEdInputContextReactor& m) { m.endEntsel(5100, lineId, point, nullptr); },
         "End Entsel"},
        {[](PxEdInputContextReactor& m) { m.beginNentsel("N", true, 0, nullptr); },
         "Begin Nentsel"},
        {[&](PxEdInputContextReactor& m) {
             m.endNentsel(5100, lineId, point, identity, nullptr, nullptr);
         },
         "End Nentsel"},
        {[&](PxEdInputContextReactor& m) {
             m.beginSSGet("Select", 0, nullptr, nullptr, noPoints, nullptr);
         },
         "Begin SSGet"},
        {[&](PxEdInputContextReactor& m) { m.endSSGet(5100, noIds); }, "End SSGet"},
        {[](PxEdInputContextReactor& m) { m.beginDragSequence("Drag"); }, "Begin Drag Sequence"},
        {[&](PxEdInputContextReactor& m) { m.endDragSequence(5100, point, vector); },
         "End Drag Sequence"},
        {[](PxEdInputContextReactor& m) { m.beginQuiescentState(); }, "Begin Quiescent State"},
        {[](PxEdInputContextReactor& m) { m.endQuiescentState(); }, "End Quiescent State"},
    };
    KedvoEdInputContextReactor monitor;
    printed();
    for (const Case& c : cases) {
        c.notify(monitor);
        // This monitor puts an empty line before its report, hence a second line break in front of
        // the one from reportLine. The tag has 18 characters and goes unpadded. c.text is added to
        // the message so that a failure names its row.
        EXPECT_EQ(printed(), "\n" + reportLine("[ED INPUT REACTOR]", plain(c.text))) << c.text;
    }
}

} // namespace

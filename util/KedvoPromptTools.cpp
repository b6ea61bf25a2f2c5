// The KedvoTools routines that ask their questions through the prompt classes.
#include "util/KedvoPromptTools.h"
#include "CString.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "util/KedvoKeywordArray.h"
#include "util/KedvoTools.h"
#include "util/KedvoUiPrEntity.h"
#include "util/KedvoUiPrKeyWord.h"
#include "util/KedvoUiPrPoint.h"
#include "util/KedvoUiPrString.h"

namespace {

// Asks for symbol names until one passes the checks of accept; 3 with the name, 0 when the
// question is not answered.
template <typename Accept>
int askSymbolName(const char* prompt, bool pipeAllowed, CString& name, Accept accept) {
    CString question;
    question.Format("\n%s: ", prompt);
    for (;;) {
        char reply[512];
        // Any status other than kNormal, such as a cancel, ends the loop and leaves name
        // untouched.
        if (pxedGetString(0, question, reply, sizeof reply) != PxEd::kNormal)
            return 0;
        if (!pxdbSNValid(reply, pipeAllowed)) {
            pxutPrintf("\n\"%s\" is not a valid symbol name.", reply);
            continue;
        }
        // accept prints its own reason for refusing, so the loop just asks again.
        if (!accept(reply))
            continue;
        name = reply;
        return 3;
    }
}

PxDbDatabase* workingDatabase() {
    return pxdbHostApplicationServices()->workingDatabase();
}

} // namespace

namespace KedvoTools {

int promptYesNo(const char* prompt, bool defaultYes, bool& answer) {
    KedvoKeywordArray keywords(nullptr);
    // Yes must be added first: the answer is read from the entry's index, where 0 means yes.
    keywords.addKeyword("Yes", "Yes");
    keywords.addKeyword("No", "No");
    CString trimmed(prompt);
    // Trailing blanks go so that the format supplies the only space: "Erase? " becomes "Erase?
    // [Yes/No] ".
    trimmed.TrimRight();
    CString display;
    CString message;
    message.Format("%s %s ", trimmed.GetString(), keywords.optionsDisplay(display));
    CString list;
    KedvoUiPrKeyWordDef question(message, keywords.keywordList(list), defaultYes ? "Y" : "N");
    int index = -1;
    // On a cancel or an unmatched keyword, answer keeps the caller's value, so callers must check
    // for 3 before using it.
    if (question.execute() != KedvoUiPrBase::kOk ||
        !keywords.findKeyword(question.keyWordPicked(), index))
        return 0;
    answer = index == 0;
    return 3;
}

int promptNewSymbolName(const char* prompt, PxRxClass* recordClass, CString& name) {
    return askSymbolName(prompt, false, name, [recordClass](const char* candidate) {
        PxDbSymbolTable* table = openSymbolTable(recordClass, PxDb::kForRead, workingDatabase());
        // With no table to look in, nothing can clash, so any valid name is accepted.
        if (table == nullptr)
            return true;
        bool exists = table->has(candidate);
        // The table is closed on both outcomes before the message is printed and the user is asked
        // again.
        table->close();
        if (exists)
            pxutPrintf("\nSymbol \"%s\" already exists.", candidate);
        return !exists;
    });
}

int promptExistingBlockName(PxRxClass* recordClass, CString& name) {
    return askSymbolName("Block name", true, name, [recordClass](const char* candidate) {
        PxDbSymbolTable* table = openSymbolTable(recordClass, PxDb::kForRead, workingDatabase());
        // A table that can't be opened counts as not holding the name, the opposite of
        // promptNewSymbolName, so the name is refused.
        bool exists = table != nullptr && table->has(candidate);
        if (table != nullptr)
            table->close();
        if (!exists)
            pxutPrintf("\nSymbol \"%s\" does not exist.", candidate);
        return exists;
    });
}

} // namespace KedvoTools

namespace {

// Decides where a failed lookup is reported and whether an empty handle ends the question quietly.
enum class HandleReport { kMessageBox, kCommandLine };

bool entityOrHandle(PxDbObjectId& id, HandleReport report) {
    KedvoUiPrEntity entity("Select an entity (or RETURN for Handle)", nullptr);
    // Makes RETURN come back as kNone, apart from a cancel; the step to the handle question
    // depends on that difference.
    entity.setAllowNone(true);
    KedvoUiPrBase::PromptResult result = entity.execute();
    if (result == KedvoUiPrBase::kOk) {
        id = entity.objectId();
        return true;
    }
    // Only RETURN leads on to typing a handle; every other result gives up.
    if (result != KedvoUiPrBase::kNone)
        return false;
    KedvoUiPrString handlePrompt("Handle of database object", false);
    if (handlePrompt.execute() != KedvoUiPrBase::kOk)
        return false;
    // Leaves before the lookup, so an empty reply on the command line prints no error.
    if (report == HandleReport::kCommandLine && *handlePrompt.value() == '\0')
        return false;
    PxDbHandle handle(handlePrompt.value());
    Vstl::ErrorStatus status = workingDatabase()->getPxDbObjectId(id, false, handle, 0);
    if (status == Vstl::eOk)
        return true;
    // The status text goes to the command line in both variants; only the second message depends
    // on report.
    pxutPrintf("\nERROR: Could not translate handle to objectId (%s)", vstlErrorStatusText(status));
    if (report == HandleReport::kMessageBox)
        AfxMessageBox("Couldn't find that handle!", MB_OK | MB_ICONWARNING);
    else
        pxutPrintf("\nERROR: Couldn't find that handle!");
    return false;
}

} // namespace

namespace KedvoTools {

bool selectEntityOrHandle(PxDbObjectId& id) {
    return entityOrHandle(id, HandleReport::kMessageBox);
}

bool selectEntityOrHandleCmdLine(PxDbObjectId& id) {
    return entityOrHandle(id, HandleReport::kCommandLine);
}

} // namespace KedvoTools

namespace {
void drawSegment(const PxGePoint3d& from, const PxGePoint3d& to) {
    // pxedGrDraw takes PxPoint arrays, so the coordinates are copied over one by one.
    PxPoint start = {from.x, from.y, from.z};
    PxPoint end = {to.x, to.y, to.z};
    pxedGrDraw(start, end, -1, 0);
}
} // namespace

namespace KedvoTools {

// Appends to whatever points already holds, without clearing it. In an array that is not empty,
// the first new point is joined to the last old one, and the old points count towards the minimum
// of two.
int collectPoints(PxGePoint3dArray& points) {
    KedvoUiPrPoint prompt("Point");
    prompt.setAllowNone(true);
    // Any result but kOk ends the input, a cancel as well as RETURN, so a cancel after two points
    // still returns 0.
    while (prompt.execute() == KedvoUiPrBase::kOk) {
        points.append(prompt.value());
        if (points.length() > 1)
            drawSegment(points[points.length() - 2], points.last());
        // The next question starts from the point just given; the first question has no base
        // point.
        prompt.setBasePoint(points.last());
        prompt.setUseBasePoint(true);
    }
    // Too few points is reported, but a single point given stays in the array.
    if (points.length() < 2) {
        pxutPrintf("\nThere must be at least 2 points.");
        return 3;
    }
    // Goes over the whole path again once input has ended; 4 points make 3 segments.
    for (int i = 1; i < points.length(); ++i)
        drawSegment(points[i - 1], points[i]);
    return 0;
}

int promptSaveDrawingName(CString& path) {
    PxResBuf* result = pxutNewRb(PxRb::kString);
    int reply = pxedGetFileD("Save Database As", nullptr, "dwg", 3, result);
    // Both the buffer and its string may be null, so they are tested before the string is read.
    bool chosen = reply == PxEd::kNormal && result != nullptr && result->resval.string != nullptr;
    if (chosen)
        path = result->resval.string;
    pxutRelRb(result);
    // Here 0 means success and 3 means no choice, as in collectPoints but the reverse of
    // promptYesNo and the name prompts.
    return chosen ? 0 : 3;
}

} // namespace KedvoTools

/*
 * Prints a header for input requests and, when allowed, labelled detail lines below it. The
 * callbacks wrap their details in a lambda and hand it to report or reportAlwaysDetailed, which
 * print the header through printHeader and then decide whether to run the lambda. Two settings
 * steer this: showDetails_ asks for details, and suppressWhileDragging_ silences headers during a
 * drag. beginDragSequence also arms dragLatch_, which report spends on the first request whose
 * header is suppressed. The small functions at the top fix the layout of the detail lines.
 */
#include "reactors/KedvoEdInputContextReactor.h"

#include "CString.h"
#include "PxDbObjectId.h"
#include "PxEdInput.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "reactors/KedvoMonitorLines.h"
#include "reactors/KedvoReactorReport.h"
#include "util/KedvoRbTools.h"
#include "util/KedvoText.h"

namespace {

// Shown where a value is absent, so that a missing value can be told from an empty one.
const char* const kNull = "Null";

// The null test must come first, since the second test reads the character.
bool given(const char* text) {
    return text != nullptr && *text != '\0';
}

// Pads the label to 20 characters after three spaces, so the values line up. A longer label is not
// cut; it pushes the colon to the right. An empty label leaves its column blank, which places list
// items under their heading.
void value(const char* label, const char* text) {
    pxutPrintf("\n   %-20s: %s", label, text);
}

void quoted(const char* label, const char* text) {
    pxutPrintf("\n   %-20s: \"%s\"", label, text);
}

// Leaves the whole line out for null or empty text, where value would print the label with nothing
// after it.
void quotedWhenGiven(const char* label, const char* text) {
    if (given(text))
        quoted(label, text);
}

// The local string is the buffer for the status text, so it has to live until value has printed.
void status(int returnStatus) {
    CString text;
    value("RETURN STAT", KedvoText::promptStatusText(returnStatus, text));
}

void flags(int initGetFlags) {
    CString text;
    value("INIT FLAGS", KedvoText::initGetFlagsText(initGetFlags, text));
}

void point(const char* label, const PxGePoint3d& pt) {
    CString text;
    value(label, KedvoText::point3dText(pt, text));
}

void entity(const PxDbObjectId& id) {
    CString text;
    value("ENTITY PICKED", KedvoText::objectIdText(id, text));
}

// Returns the string by value, so a call can stand directly as an argument: the temporary lives
// until the full expression, printing included, is finished.
CString intText(int number) {
    CString text;
    text.Format("%d", number);
    return text;
}

// Also used for scale factors and real numbers, which therefore appear in the same format as
// distances.
CString distance(double number) {
    CString text;
    KedvoText::distanceText(number, text);
    return text;
}

CString angle(double number) {
    CString text;
    KedvoText::angleText(number, text);
    return text;
}

// Prints the heading even for a null filter, then one line for each node of the linked list. The
// list is only read, and ownership stays with the caller.
void filterItems(const PxResBuf* filter) {
    value("ENT MASK", "");
    for (const PxResBuf* node = filter; node != nullptr; node = node->next) {
        CString codeText;
        CString valueText;
        KedvoTools::rbToText(node, codeText, valueText);
        CString item;
        // With a code text of 0 and a value text of LINE the item reads (0 . LINE). GetString()
        // supplies the plain character pointer that %s expects.
        item.Format("(%s . %s)", codeText.GetString(), valueText.GetString());
        value("", item);
    }
}

} // namespace

bool KedvoEdInputContextReactor::printHeader(const char* text) const {
    // The drag state is queried only when suppression is on. With suppression off, headers appear
    // during a drag as well.
    const bool suppressed = suppressWhileDragging_ && pxedIsDragging() != 0;
    if (!suppressed) {
        // Header lines stand apart from the prompts: one more line break before them.
        pxutPrintf("\n");
        KedvoReactorReport::print("[ED INPUT REACTOR]", KedvoReactorReport::Brackets::kSquare,
                                  text);
    }
    // True means that no header was printed. report relies on this to choose its rule for the
    // details.
    return suppressed;
}

// Normally showDetails_ decides about the details. When the header is suppressed, that setting is
// not consulted and the latch decides instead. For two suppressed requests after a drag begins,
// the first finds the latch true and prints details without a header; the second finds it false
// and prints nothing.
void KedvoEdInputContextReactor::report(const char* text, const Details& details) {
    bool detailed = showDetails_;
    if (printHeader(text)) {
        detailed = dragLatch_;
        // Spent after one use, so further suppressed requests stay silent until beginDragSequence
        // arms it again. Requests with a visible header leave the latch as it is.
        dragLatch_ = false;
    }
    if (detailed)
        details();
}

void KedvoEdInputContextReactor::reportAlwaysDetailed(const char* text,
                                                      const Details& details) const {
    // The result is ignored on purpose of the rule: details depend on showDetails_ alone, so they
    // can appear without a header during a drag. The latch is neither read nor cleared, which
    // allows this method to be const.
    printHeader(text);
    if (showDetails_)
        details();
}

void KedvoEdInputContextReactor::reportPointRequest(const char* text, const char* pointLabel,
                                                    const PxGePoint3d* pointIn, const char* prompt,
                                                    int initGetFlags, const char* keywords) {
    report(text, [&] {
        // A missing base point is reported as Null, and the pointer is dereferenced only after
        // this test.
        if (pointIn != nullptr)
            point(pointLabel, *pointIn);
        else
            value(pointLabel, kNull);
        quotedWhenGiven("PROMPT", prompt);
        flags(initGetFlags);
        quotedWhenGiven("KEYWORDS", keywords);
    });
}

// The value arrives already formatted, so callers do that work even if nothing is printed. The
// text must stay valid until this call returns.
void KedvoEdInputContextReactor::reportResult(const char* text, int returnStatus,
                                              const char* valueLabel, const char* valueText,
                                              const char* keywordPicked) {
    report(text, [&] {
        status(returnStatus);
        value(valueLabel, valueText);
        quotedWhenGiven("KEYWORD PICKED", keywordPicked);
    });
}

void KedvoEdInputContextReactor::beginGetPoint(const PxGePoint3d* pointIn, const char* prompt,
                                               int initGetFlags, const char* keywords) {
    reportPointRequest("Begin Get Point", "POINT IN", pointIn, prompt, initGetFlags, keywords);
}

void KedvoEdInputContextReactor::endGetPoint(int returnStatus, const PxGePoint3d& pointOut,
                                             const char* keywordPicked) {
    // Declared outside the call so that the formatted text outlives the report that prints it.
    CString text;
    reportResult("End Get Point", returnStatus, "POINT", KedvoText::point3dText(pointOut, text),
                 keywordPicked);
}

void KedvoEdInputContextReactor::beginGetAngle(const PxGePoint3d* pointIn, const char* prompt,
                                               int initGetFlags, const char* keywords) {
    reportPointRequest("Begin Get Angle", "POINT IN", pointIn, prompt, initGetFlags, keywords);
}

void KedvoEdInputContextReactor::endGetAngle(int returnStatus, double angleOut,
                                             const char* keywordPicked) {
    // Takes the other path than the neighbouring end callbacks: the angle follows showDetails_
    // even while the header is suppressed, and the latch is not spent. The text is formatted
    // inside the lambda, so only when it is printed.
    reportAlwaysDetailed("End Get Angle", [&] {
        status(returnStatus);
        value("ANGLE", angle(angleOut));
        quotedWhenGiven("KEYWORD PICKED", keywordPicked);
    });
}

void KedvoEdInputContextReactor::beginGetDistance(const PxGePoint3d* pointIn, const char* prompt,
                                                  int initGetFlags, const char* keywords) {
    reportPointRequest("Begin Get Distance", "POINT IN", pointIn, prompt, initGetFlags, keywords);
}

void KedvoEdInputContextReactor::endGetDistance(int returnStatus, double distanceOut,
                                                const char* keywordPicked) {
    reportResult("End Get Distance", returnStatus, "DISTANCE", distance(distanceOut),
                 keywordPicked);
}

void KedvoEdInputContextReactor::beginGetOrientation(const PxGePoint3d* pointIn, const char* prompt,
                                                     int initGetFlags, const char* keywords) {
    reportPointRequest("Begin Get Orientation", "POINT IN", pointIn, prompt, initGetFlags,
                       keywords);
}

void KedvoEdInputContextReactor::endGetOrientation(int returnStatus, double angleOut,
                                                   const char* keywordPicked) {
    reportResult("End GetOrientation", returnStatus, "ANGLE", angle(angleOut), keywordPicked);
}

void KedvoEdInputContextReactor::beginGetCorner(const PxGePoint3d* firstCorner, const char* prompt,
                                                int initGetFlags, const char* keywords) {
    reportPointRequest("Begin Get Corner", "FIRST CORNER", firstCorner, prompt, initGetFlags,
                       keywords);
}

void KedvoEdInputContextReactor::endGetCorner(int returnStatus, const PxGePoint3d& secondCorner,
                                              const char* keywordPicked) {
    CString text;
    reportResult("End Get Corner", returnStatus, "SECOND CORNER",
                 KedvoText::point3dText(secondCorner, text), keywordPicked);
}

void KedvoEdInputContextReactor::beginGetScaleFactor(const PxGePoint3d* pointIn, const char* prompt,
                                                     int initGetFlags, const char* keywords) {
    reportPointRequest("Begin Get Scale Factor", "POINT IN", pointIn, prompt, initGetFlags,
                       keywords);
}

void KedvoEdInputContextReactor::endGetScaleFactor(int returnStatus, double factor,
                                                   const char* keywordPicked) {
    // The factor goes through the distance formatter, so it follows that format.
    reportResult("End Get Scale Factor", returnStatus, "SCALE FACTOR", distance(factor),
                 keywordPicked);
}

void KedvoEdInputContextReactor::beginGetString(const char* prompt, int initGetFlags) {
    report("Begin Get String", [&] {
        quotedWhenGiven("PROMPT", prompt);
        flags(initGetFlags);
    });
}

void KedvoEdInputContextReactor::endGetString(int returnStatus, const char* string) {
    report("End Get String", [&] {
        status(returnStatus);
        // A null string prints Null, while an empty one leaves the value blank.
        value("STRING", string != nullptr ? string : kNull);
    });
}

void KedvoEdInputContextReactor::beginGetKeyword(const char* prompt, int initGetFlags,
                                                 const char* keywords) {
    report("Begin Get Keyword", [&] {
        quotedWhenGiven("PROMPT", prompt);
        flags(initGetFlags);
        quotedWhenGiven("KEYWORDS", keywords);
    });
}

void KedvoEdInputContextReactor::endGetKeyword(int returnStatus, const char* keyword) {
    report("End Get Keyword", [&] {
        status(returnStatus);
        value("KEYWORD", keyword != nullptr ? keyword : kNull);
    });
}

void KedvoEdInputContextReactor::beginGetInteger(const int* defaultValue, const char* prompt,
                                                 int initGetFlags, const char* keywords) {
    report("Begin Get Integer", [&] {
        // The default comes as a pointer so that zero and no default differ: a pointer to 0 prints
        // 0, a null pointer prints Null. Wrapping kNull in a CString gives both branches one type.
        value("DEFAULT", defaultValue != nullptr ? intText(*defaultValue) : CString(kNull));
        quotedWhenGiven("PROMPT", prompt);
        flags(initGetFlags);
        quotedWhenGiven("KEYWORDS", keywords);
    });
}

void KedvoEdInputContextReactor::endGetInteger(int returnStatus, int valueOut,
                                               const char* keywordPicked) {
    reportResult("End Get Integer", returnStatus, "INTEGER", intText(valueOut), keywordPicked);
}

void KedvoEdInputContextReactor::beginGetColor(const int* defaultValue, const char* prompt,
                                               int initGetFlags, const char* keywords) {
    report("Begin Get Color", [&] {
        // The default is printed as a bare number, whereas endGetColor formats the chosen index
        // with colorIndexText.
        value("DEFAULT", defaultValue != nullptr ? intText(*defaultValue) : CString(kNull));
        quotedWhenGiven("PROMPT", prompt);
        flags(initGetFlags);
        quotedWhenGiven("KEYWORDS", keywords);
    });
}

void KedvoEdInputContextReactor::endGetColor(int returnStatus, int colorIndex,
                                             const char* keywordPicked) {
    CString text;
    reportResult("End Get Color", returnStatus, "COLOR",
                 KedvoText::colorIndexText(colorIndex, text), keywordPicked);
}

void KedvoEdInputContextReactor::beginGetReal(const double* defaultValue, const char* prompt,
                                              int initGetFlags, const char* keywords) {
    report("Begin Get Real", [&] {
        // Same rule for the default as in beginGetInteger, with the number in distance format.
        value("DEFAULT", defaultValue != nullptr ? distance(*defaultValue) : CString(kNull));
        quotedWhenGiven("PROMPT", prompt);
        flags(initGetFlags);
        quotedWhenGiven("KEYWORDS", keywords);
    });
}

void KedvoEdInputContextReactor::endGetReal(int returnStatus, double valueOut,
                                            const char* keywordPicked) {
    reportResult("End Get Real", returnStatus, "REAL", distance(valueOut), keywordPicked);
}

void KedvoEdInputContextReactor::beginEntsel(const char* prompt, int initGetFlags,
                                             const char* keywords) {
    report("Begin Entsel", [&] {
        quotedWhenGiven("PROMPT", prompt);
        flags(initGetFlags);
        quotedWhenGiven("KEYWORDS", keywords);
    });
}

void KedvoEdInputContextReactor::endEntsel(int returnStatus, const PxDbObjectId& entityPicked,
                                           const PxGePoint3d& pickPoint,
                                           const char* keywordPicked) {
    // Entity and pick point are printed whatever the status is, so they have to be read together
    // with the status line.
    report("End Entsel", [&] {
        status(returnStatus);
        entity(entityPicked);
        point("PICK POINT", pickPoint);
        quotedWhenGiven("KEYWORD PICKED", keywordPicked);
    });
}

void KedvoEdInputContextReactor::beginNentsel(const char* prompt, bool pickFlag, int initGetFlags,
                                              const char* keywords) {
    report("Begin Nentsel", [&] {
        quotedWhenGiven("PROMPT", prompt);
        value("PICK FLAG", pickFlag ? "True" : "False");
        flags(initGetFlags);
        quotedWhenGiven("KEYWORDS", keywords);
    });
}

// The matrix and the buffer list are unnamed because they are not reported; the output has the
// same lines as endEntsel.
void KedvoEdInputContextReactor::endNentsel(int returnStatus, const PxDbObjectId& entityPicked,
                                            const PxGePoint3d& pickPoint, const PxGeMatrix3d&,
                                            const PxResBuf*, const char* keywordPicked) {
    report("End Nentsel", [&] {
        status(returnStatus);
        entity(entityPicked);
        point("PICK POINT", pickPoint);
        quotedWhenGiven("KEYWORD PICKED", keywordPicked);
    });
}

void KedvoEdInputContextReactor::beginSSGet(const char* prompt, int initGetFlags,
                                            const char* keywords, const char* selectionMode,
                                            const PxArray<PxGePoint3d>& points,
                                            const PxResBuf* filter) {
    report("Begin SSGet", [&] {
        quotedWhenGiven("PROMPT", prompt);
        flags(initGetFlags);
        quotedWhenGiven("KEYWORDS", keywords);
        // Null and empty both print as Null here, so this line is present even when no mode was
        // given.
        value("SS CONTROLS", given(selectionMode) ? selectionMode : kNull);
        // The heading appears only if there are points. Two points give the heading and two lines
        // with a blank label column.
        if (points.length() > 0) {
            value("POINTS", "");
            for (int i = 0; i < points.length(); ++i)
                point("", points[i]);
        }
        filterItems(filter);
    });
}

void KedvoEdInputContextReactor::endSSGet(int returnStatus, const PxArray<PxDbObjectId>& selected) {
    report("End SSGet", [&] {
        status(returnStatus);
        // The set is listed without regard to the status, so a failed request shows whatever the
        // array holds.
        KedvoMonitorLines::showObjects(selected, "SSGet Set");
    });
}

void KedvoEdInputContextReactor::beginDragSequence(const char* prompt) {
    // Armed for the next request whose header is suppressed. The report below does not consume it,
    // because reportAlwaysDetailed leaves the latch alone.
    dragLatch_ = true;
    reportAlwaysDetailed("Begin Drag Sequence", [&] { quotedWhenGiven("PROMPT", prompt); });
}

void KedvoEdInputContextReactor::endDragSequence(int returnStatus, const PxGePoint3d& pickPoint,
                                                 const PxGeVector3d& vector) {
    reportAlwaysDetailed("End Drag Sequence", [&] {
        status(returnStatus);
        point("PICK POINT", pickPoint);
        CString text;
        // The vector is printed through the point formatter, as three coordinates.
        value("VECTOR", KedvoText::point3dText(vector, text));
    });
}

void KedvoEdInputContextReactor::beginQuiescentState() {
    // There are no parameters to show, so only the header is printed, and it too is dropped when
    // suppressed during a drag. The latch is not affected.
    printHeader("Begin Quiescent State");
}

void KedvoEdInputContextReactor::endQuiescentState() {
    printHeader("End Quiescent State");
}

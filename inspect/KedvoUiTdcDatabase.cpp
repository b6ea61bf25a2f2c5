/*
 * Lists the properties and header variables of one database as rows of field and value, and paints
 * the preview of its drawing file. The general properties are read by explicit calls, while the
 * header variables come from a table that pairs each label with a function returning its text.
 * Most of those functions are templates instantiated with a getter of the database, so a new
 * variable usually takes just one table row. The rows are collected when the page starts and are
 * not refreshed later. The database pointer is used without a null check and must stay valid as
 * long as the page.
 */
#include "inspect/KedvoUiTdcDatabase.h"

#include "CDC.h"
#include "CDataExchange.h"
#include "PxDbDatabase.h"
#include "PxDbPreview.h"
#include "PxResBuf.h"
#include "PxStatus.h"
#include "afxwin.h"
#include "res/resource.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

namespace {

using RowText = const char* (*)(const PxDbDatabase* database, CString& text);

// One line of the header table. The function receives a scratch string and returns the text to
// show, which may point into that string. The result must therefore be used before the same string
// goes to the next row.
struct HeaderRow {
    const char* field;
    RowText value;
};

// The getter is a template argument, not a function argument, so every instantiation is a plain
// function that matches RowText and can stand in a constant table. The other templates below work
// in the same way.
template <auto Getter> const char* boolRow(const PxDbDatabase* database, CString& text) {
    text = (database->*Getter)() ? "True" : "False";
    return text;
}

// The getters return different integer and enumeration types. The cast makes each of them an int,
// which is what "%d" reads from the variable arguments.
template <auto Getter> const char* intRow(const PxDbDatabase* database, CString& text) {
    text.Format("%d", static_cast<int>((database->*Getter)()));
    return text;
}

// All real values go through the distance format, including those that are angles or scales, such
// as Angbase and Ltscale.
template <auto Getter> const char* realRow(const PxDbDatabase* database, CString& text) {
    return KedvoText::distanceText((database->*Getter)(), text);
}

// Also used for the direction vectors of the coordinate systems, such as Ucsxdir, so they look the
// same as points.
template <auto Getter> const char* pointRow(const PxDbDatabase* database, CString& text) {
    return KedvoText::point3dText((database->*Getter)(), text);
}

// For getters with two coordinates, such as the drawing limits Limmin and Limmax.
template <auto Getter> const char* point2dRow(const PxDbDatabase* database, CString& text) {
    return KedvoText::point2dText((database->*Getter)(), text);
}

// The getter yields a reference to a symbol such as a layer or linetype, and the row shows the
// name found for it. Use idRow where the identifier itself should appear.
template <auto Getter> const char* nameRow(const PxDbDatabase* database, CString& text) {
    KedvoTools::symbolName((database->*Getter)(), text);
    return text;
}

template <auto Getter> const char* idRow(const PxDbDatabase* database, CString& text) {
    return KedvoText::objectIdText((database->*Getter)(), text);
}

// Only the time of day of a date.
template <auto Getter> const char* timeRow(const PxDbDatabase* database, CString& text) {
    // getTime fills these by reference. A time of 1:30:05 and 250 milliseconds gives "1 Hr., 30
    // Min., 5 Sec, 250 Msec". The day is not shown, so two dates with the same time of day look
    // alike.
    short hour = 0, minute = 0, second = 0, millisecond = 0;
    (database->*Getter)().getTime(hour, minute, second, millisecond);
    text.Format("%d Hr., %d Min., %d Sec, %d Msec", hour, minute, second, millisecond);
    return text;
}

// Needs its own function because the getter returns a colour object and the row shows only its
// index.
const char* cecolorRow(const PxDbDatabase* database, CString& text) {
    return KedvoText::colorIndexText(database->cecolor().colorIndex(), text);
}

const char* celweightRow(const PxDbDatabase* database, CString& text) {
    return KedvoText::lineWeightText(database->celweight(), text);
}

// Multiline styles have a name lookup of their own, so nameRow does not serve here.
const char* cmlstyleRow(const PxDbDatabase* database, CString& text) {
    KedvoTools::mlineStyleName(database->cmlstyleID(), text);
    return text;
}

// The handle is written as characters into a local buffer, whose size is passed along. The text is
// then copied into the caller's string, because the buffer is gone when the function returns.
const char* handseedRow(const PxDbDatabase* database, CString& text) {
    char buffer[256] = "";
    database->handseed().getIntoAsciiBuffer(buffer, sizeof buffer);
    text = buffer;
    return text;
}

const char* measurementRow(const PxDbDatabase* database, CString& text) {
    return KedvoText::measurementText(database->measurement(), text);
}

// The menu name arrives in a buffer that this function has to release. On success it is shown in
// quotes, otherwise the row shows the status text in its place, so a failing query does not stop
// the list.
const char* menuRow(const PxDbDatabase* database, CString& text) {
    char* menu = nullptr;
    Vstl::ErrorStatus es = database->getMenu(menu);
    if (es == Vstl::eOk)
        text.Format("\"%s\"", menu);
    else
        text = vstlErrorStatusText(es);
    // Comes after Format has copied the characters, and runs on both paths. The pointer starts as
    // null, so it has a defined value even if getMenu did not set it.
    pxutDelBuffer(menu);
    return text;
}

// The query also reports which orthographic view applies, so a variable must be supplied, but the
// row shows only the yes or no answer.
const char* ucsOrthographicRow(const PxDbDatabase* database, CString& text) {
    PxDb::OrthographicView view{};
    text = database->isUcsOrthographic(view) ? "True" : "False";
    return text;
}

const char* pucsOrthographicRow(const PxDbDatabase* database, CString& text) {
    PxDb::OrthographicView view{};
    text = database->isPucsOrthographic(view) ? "True" : "False";
    return text;
}

using D = PxDbDatabase;

// The header variables in display order.
const HeaderRow kHeaderRows[] = {
    {"Angbase", realRow<&D::angbase>},
    {"Angdir", boolRow<&D::angdir>},
    {"Attdia", boolRow<&D::attdia>},
    {"Attmode", intRow<&D::attmode>},
    {"Attreq", boolRow<&D::attreq>},
    {"Aunits", intRow<&D::aunits>},
    {"Auprec", intRow<&D::auprec>},
    {"Blipmode", boolRow<&D::blipmode>},
    {"Cecolor", cecolorRow},
    {"Celweight", celweightRow},
    {"Celayer", nameRow<&D::clayer>},
    {"Celtype", nameRow<&D::celtype>},
    {"Celtscale", realRow<&D::celtscale>},
    {"Chamfera", realRow<&D::chamfera>},
    {"Chamferb", realRow<&D::chamferb>},
    {"Chamferc", realRow<&D::chamferc>},
    {"Chamferd", realRow<&D::chamferd>},
    {"Cmlstyleid", cmlstyleRow},
    {"Cmljust", intRow<&D::cmljust>},
    {"Cmlscale", realRow<&D::cmlscale>},
    {"Coords", intRow<&D::coords>},
    {"Dimaso", boolRow<&D::dimaso>},
    {"Dimsho", boolRow<&D::dimsho>},
    {"Dimstyle", nameRow<&D::dimstyle>},
    {"Dispsilh", boolRow<&D::dispSilh>},
    {"Delete Used Obj", boolRow<&D::delUsedObj>},
    {"Dragmode", intRow<&D::dragmode>},
    {"Elevation", realRow<&D::elevation>},
    {"Endcaps", intRow<&D::endCaps>},
    {"Extmin", pointRow<&D::extmin>},
    {"Extmax", pointRow<&D::extmax>},
    {"Facetres", realRow<&D::facetres>},
    {"Fillmode", boolRow<&D::fillmode>},
    {"Filletrad", realRow<&D::filletrad>},
    {"Handseed", handseedRow},
    {"Insbase", pointRow<&D::insbase>},
    {"Insunits", intRow<&D::insunits>},
    {"Isolines", intRow<&D::isolines>},
    {"Joinstyle", intRow<&D::joinStyle>},
    {"Ltscale", realRow<&D::ltscale>},
    {"Limcheck", boolRow<&D::limcheck>},
    {"Limmin", point2dRow<&D::limmin>},
    {"Limmax", point2dRow<&D::limmax>},
    {"Lineweight Display", boolRow<&D::lineWeightDisplay>},
    {"Lunits", intRow<&D::lunits>},
    {"Luprec", intRow<&D::luprec>},
    {"Maxactvp", intRow<&D::maxactvp>},
    {"Measurement", measurementRow},
    {"Menu", menuRow},
    {"Mirrtext", boolRow<&D::mirrtext>},
    {"OLE Startup", boolRow<&D::oleStartUp>},
    {"Orthomode", boolRow<&D::orthomode>},
    {"Pdmode", intRow<&D::pdmode>},
    {"Pdsize", realRow<&D::pdsize>},
    {"Pextmin", pointRow<&D::pextmin>},
    {"Pextmax", pointRow<&D::pextmax>},
    {"Pelevation", realRow<&D::pelevation>},
    {"Pickstyle", intRow<&D::pickstyle>},
    {"Pinsbase", pointRow<&D::pinsbase>},
    {"Plimcheck", boolRow<&D::plimcheck>},
    {"Plimmin", point2dRow<&D::plimmin>},
    {"Plimmax", point2dRow<&D::plimmax>},
    {"PlineEllipse", boolRow<&D::plineEllipse>},
    {"PlineGen", boolRow<&D::plinegen>},
    {"Plinewid", realRow<&D::plinewid>},
    {"Plot Style Mode", boolRow<&D::plotStyleMode>},
    {"PsltScale", boolRow<&D::psltscale>},
    {"Pucsorg", pointRow<&D::pucsorg>},
    {"Pucsxdir", pointRow<&D::pucsxdir>},
    {"Pucsydir", pointRow<&D::pucsydir>},
    {"Pucsname", nameRow<&D::pucsname>},
    {"Pucsbase", idRow<&D::pucsBase>},
    {"Pucs Is Orthographic", pucsOrthographicRow},
    {"Qtextmode", boolRow<&D::qtextmode>},
    {"Regenmode", boolRow<&D::regenmode>},
    {"Save Proxy Graphics", intRow<&D::saveproxygraphics>},
    {"Shadedge", intRow<&D::shadedge>},
    {"Shadedif", intRow<&D::shadedif>},
    {"Skpoly", boolRow<&D::skpoly>},
    {"Sketchinc", realRow<&D::sketchinc>},
    {"Splframe", boolRow<&D::splframe>},
    {"Splinetype", intRow<&D::splinetype>},
    {"Splinesegs", intRow<&D::splinesegs>},
    {"Surfu", intRow<&D::surfu>},
    {"Surfv", intRow<&D::surfv>},
    {"Surftype", intRow<&D::surftype>},
    {"Surftab1", intRow<&D::surftab1>},
    {"Surftab2", intRow<&D::surftab2>},
    {"Tdcreate", timeRow<&D::tdcreate>},
    {"Tdupdate", timeRow<&D::tdupdate>},
    {"Tducreate", timeRow<&D::tducreate>},
    {"Tduupdate", timeRow<&D::tduupdate>},
    {"Tdindwg", timeRow<&D::tdindwg>},
    {"Tdusrtimer", timeRow<&D::tdusrtimer>},
    {"Textsize", realRow<&D::textsize>},
    {"Thickness", realRow<&D::thickness>},
    {"Tilemode", boolRow<&D::tilemode>},
    {"Treedepth", intRow<&D::treedepth>},
    {"Tracewidth", realRow<&D::tracewid>},
    {"Tstackalign", intRow<&D::tstackalign>},
    {"Tstacksize", intRow<&D::tstacksize>},
    {"Ucsorg", pointRow<&D::ucsorg>},
    {"Ucsxdir", pointRow<&D::ucsxdir>},
    {"Ucsydir", pointRow<&D::ucsydir>},
    {"Ucsname", nameRow<&D::ucsname>},
    {"Ucsbase", idRow<&D::ucsBase>},
    {"Ucs Is Orthographic", ucsOrthographicRow},
    {"Useri1", intRow<&D::useri1>},
    {"Useri2", intRow<&D::useri2>},
    {"Useri3", intRow<&D::useri3>},
    {"Useri4", intRow<&D::useri4>},
    {"Useri5", intRow<&D::useri5>},
    {"Userr1", realRow<&D::userr1>},
    {"Userr2", realRow<&D::userr2>},
    {"Userr3", realRow<&D::userr3>},
    {"Userr4", realRow<&D::userr4>},
    {"Userr5", realRow<&D::userr5>},
    {"Usrtimer", boolRow<&D::usrtimer>},
    {"Visretain", boolRow<&D::visretain>},
    {"Viewport Scale Default", realRow<&D::viewportScaleDefault>},
    {"WorldView", boolRow<&D::worldview>},
    {"Xref Edit Enabled", boolRow<&D::xrefEditEnabled>},
};

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiTdcDatabase, KedvoUiTdcRxObjectBase)
ON_WM_PAINT()
END_MESSAGE_MAP()

KedvoUiTdcDatabase::KedvoUiTdcDatabase(PxDbDatabase* database) : m_database(database) {}

void KedvoUiTdcDatabase::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcRxObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_PREVIEW, m_preview);
    DDX_Control(pDX, IDC_KEDVO_DATABASE_LIST, m_list);
}

BOOL KedvoUiTdcDatabase::OnInitDialog() {
    // The base call has to come before the list is touched, since MFC attaches the controls during
    // dialog initialisation. The columns must then exist before fillFieldValueList writes into
    // them.
    KedvoUiTdcRxObjectBase::OnInitDialog();
    setUpFieldValueColumns(m_list);
    buildRows();
    fillFieldValueList(m_list);
    // The preview is painted with the page, not on the first paint message.
    UpdateWindow();
    return TRUE;
}

void KedvoUiTdcDatabase::OnPaint() {
    // Must be constructed even though nothing is drawn through it, and before the early return
    // below. Its constructor calls BeginPaint, which marks the window as painted; without that,
    // Windows would keep sending paint messages.
    CPaintDC dc(this);
    // The preview is the host's picture of the drawing file; a drawing without a file has
    // none.
    const char* fileName = nullptr;
    // The name is asked for on every paint, so the preview follows a drawing that receives a file
    // while the page is open.
    if (m_database->getFilename(fileName) != Vstl::eOk) {
        m_preview.EnableWindow(FALSE);
        return;
    }
    // Undoes the disabling by an earlier paint that found no file name.
    m_preview.EnableWindow(TRUE);
    // The host draws straight into the window of the preview control, so it gets the window handle
    // and not the device context above.
    if (!pxdbDisplayPreviewFromDwg(fileName, m_preview.m_hWnd))
        AfxMessageBox("ERROR: Could not display preview image!", MB_ICONERROR);
}

// Clearing first means that a second call replaces the rows instead of appending them again. The
// calls fix the display order: general properties, then the section header, then the header
// variables.
void KedvoUiTdcDatabase::buildRows() {
    clearFieldValues();
    addDatabaseRows();
    addSectionHeader("Header Variables");
    addHeaderVariableRows();
}

// Takes over the text buffer and releases it in every case, so the caller must not use the pointer
// afterwards. The status decides whether the text or the name of the error is shown. The quote
// argument applies only to the text, which keeps error names free of quotes.
void KedvoUiTdcDatabase::addStringQueryRow(const char* field, Vstl::ErrorStatus status, char* text,
                                           bool quote) {
    if (status == Vstl::eOk)
        addFieldValue(field, text, quote);
    else
        addFieldValue(field, vstlErrorStatusText(status));
    // The release has to follow the row, which still reads the text.
    pxutDelBuffer(text);
}

void KedvoUiTdcDatabase::addDatabaseRows() {
    PxDbDatabase* db = m_database;
    CString text;
    // Formats into the string shared by the whole method. Each call overwrites the previous text,
    // so the number goes into its row at once.
    auto intRowOf = [&](const char* field, int value) {
        text.Format("%d", value);
        addFieldValue(field, text);
    };
    intRowOf("Approx. Number of Objects", db->approxNumObjects());
    intRowOf("Number of Saves", db->numberOfSaves());
    // Keeps the low byte only: a value of 0x0106 is shown as 6.
    intRowOf("Maintenance Release Version", db->maintenanceReleaseVersion() & 0xFF);
    addFieldValue("Last Saved As Version",
                  KedvoText::dwgVersionText(db->lastSavedAsVersion(), text));
    intRowOf("Last Saved As Maintenance Version", db->lastSavedAsMaintenanceVersion());
    addFieldValue("Original File Name", db->originalFileName(), true);
    addFieldValue("Original File Version",
                  KedvoText::dwgVersionText(db->originalFileVersion(), text));
    intRowOf("Original File Maintenance Version", db->originalFileMaintenanceVersion());
    addFieldValue("Original File Saved By Version",
                  KedvoText::dwgVersionText(db->originalFileSavedByVersion(), text));
    intRowOf("Original File Saved By Manintenance Version",
             db->originalFileSavedByMaintenanceVersion());
    addFieldValue("DWG Saved By Corvanta Software",
                  db->dwgFileWasSavedByCorvantaSoftware() ? "True" : "False");
    // The queries below share this pointer and follow one pattern: set it to null, ask the
    // database, and hand the result to addStringQueryRow.
    char* buffer = nullptr;
    Vstl::ErrorStatus es = db->getProjectName(buffer);
    addStringQueryRow("Project Name", es, buffer, true);
    // The previous buffer has just been released. Without the reset, a query that fails and leaves
    // the pointer alone would cause the same buffer to be released twice.
    buffer = nullptr;
    es = db->getHyperlinkBase(buffer);
    addStringQueryRow("Hyperlink Base", es, buffer, true);
    buffer = nullptr;
    es = db->getStyleSheet(buffer);
    addStringQueryRow("Style Sheet", es, buffer, true);
    const char* fileName = nullptr;
    // Returns a pointer to constant text that is not released here, unlike the buffers around it.
    // For that reason the row is added directly and not through addStringQueryRow.
    es = db->getFilename(fileName);
    if (es == Vstl::eOk)
        addFieldValue("File Name", fileName, true);
    else
        addFieldValue("File Name", vstlErrorStatusText(es));
    buffer = nullptr;
    es = db->getFingerprintGuid(buffer);
    // The two identifiers are shown without quotes, while names and paths have them so that an
    // empty text can still be seen.
    addStringQueryRow("Fingerprint Guid", es, buffer, false);
    buffer = nullptr;
    es = db->getVersionGuid(buffer);
    addStringQueryRow("Version Guid", es, buffer, false);
    addFieldValue("Is Partially Opened", db->isPartiallyOpened() ? "True" : "False");
    addFieldValue("Retain Original Thumbnail",
                  db->retainOriginalThumbnailBitmap() ? "True" : "False");
    addFieldValue("Xref Block", KedvoText::objectIdText(db->xrefBlockId(), text));
    // The row shows the address of the object. The cast is there because "%p" expects a void
    // pointer.
    text.Format("%p", static_cast<void*>(db->transactionManager()));
    addFieldValue("Transaction Manager", text);
}

void KedvoUiTdcDatabase::addHeaderVariableRows() {
    // One scratch string serves all rows. That works because each value is passed to addFieldValue
    // before the next row's function overwrites it.
    CString text;
    for (const HeaderRow& row : kHeaderRows)
        addFieldValue(row.field, row.value(m_database, text));
}

/*
 * Lists documents by title and shows the properties of the selected one as field and value rows.
 * The constructors fill m_documents, either from the document manager or with one given document,
 * and OnInitDialog copies the titles into the list box in the same order. From then on
 * currentIndex ties the two together: a selection change stores it, showDocument builds the rows
 * from that document, and OnDatabase opens a dialog on its database. The array holds bare pointers
 * that the page does not own, so the documents must stay alive while it is in use.
 */
#include "inspect/KedvoUiTdcDocs.h"

#include "CDataExchange.h"
#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "inspect/KedvoUiTdmDatabase.h"
#include "res/resource.h"
#include "util/KedvoText.h"

#include <memory>

namespace {

// The manager is asked separately for its current and its MDI active document, and a document that
// is both gets the combined mark. Without a manager both flags are false and the suffix is empty.
const char* documentSuffix(const PxApDocument* document) {
    PxApDocManager* manager = pxDocManagerPtr();
    const bool current = manager != nullptr && manager->curDocument() == document;
    const bool active = manager != nullptr && manager->mdiActiveDocument() == document;
    if (current && active)
        return "  (Current/MDI Active)";
    if (current)
        return "  (Current)";
    return active ? "  (MDI Active)" : "";
}

// A null text stays null, so it can be told from an empty one, which comes back as a bare pair of
// quotes. The result points into str and is valid only until str changes.
const char* quotedOrNull(const char* text, CString& str) {
    if (text == nullptr)
        return nullptr;
    str.Format("\"%s\"", text);
    return str;
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiTdcDocs, KedvoUiTdcRxObjectBase)
ON_LBN_SELCHANGE(IDC_KEDVO_DOC_LIST, &KedvoUiTdcDocs::OnSelChangeDocuments)
ON_BN_CLICKED(IDC_KEDVO_DATABASE, &KedvoUiTdcDocs::OnDatabase)
END_MESSAGE_MAP()

KedvoUiTdcDocs::KedvoUiTdcDocs() {
    m_documents.SetSize(0, 8);
    PxApDocManager* manager = pxDocManagerPtr();
    if (manager == nullptr)
        return;
    // The iterator is the caller's to delete, hence the unique_ptr; the loop condition also copes
    // with a null iterator.
    std::unique_ptr<PxApDocumentIterator> documents(manager->newPxApDocumentIterator());
    for (; documents != nullptr && !documents->done(); documents->step()) {
        if (PxApDocument* document = documents->document(); document != nullptr)
            m_documents.Add(document);
    }
}

KedvoUiTdcDocs::KedvoUiTdcDocs(PxApDocument* document) {
    m_documents.SetSize(0, 8);
    if (document != nullptr)
        m_documents.Add(document);
}

void KedvoUiTdcDocs::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcRxObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_DOC_LIST, m_documentList);
    DDX_Control(pDX, IDC_KEDVO_ENTITY_LIST, m_list);
}

BOOL KedvoUiTdcDocs::OnInitDialog() {
    KedvoUiTdcRxObjectBase::OnInitDialog();
    for (INT_PTR i = 0; i < m_documents.GetSize(); ++i) {
        const auto* document = static_cast<const PxApDocument*>(m_documents[i]);
        CString line(document->docTitle());
        line += documentSuffix(document);
        m_documentList.AddString(line);
    }
    // SetCurSel sends no LBN_SELCHANGE, so showDocument has to be called directly below. The
    // position in the box serves as the index into m_documents, so the box must keep the order of
    // insertion.
    m_documentList.SetCurSel(currentIndex);
    setUpFieldValueColumns(m_list);
    showDocument();
    return TRUE;
}

void KedvoUiTdcDocs::OnSelChangeDocuments() {
    const int selected = m_documentList.GetCurSel();
    if (selected == LB_ERR)
        return;
    currentIndex = selected;
    showDocument();
}

void KedvoUiTdcDocs::showDocument() {
    clearFieldValues();
    // With no documents, index 0 already fails this test and the list is filled from an empty set
    // of rows.
    if (currentIndex >= 0 && currentIndex < m_documents.GetSize()) {
        const auto* document = static_cast<const PxApDocument*>(m_documents[currentIndex]);
        CString text;
        addFieldValue("File Name", quotedOrNull(document->fileName(), text));
        addFieldValue("Document Title", quotedOrNull(document->docTitle(), text));
        addFieldValue("Database", KedvoText::databaseText(document->database(), text));
        text.Format("%p", document->cDoc());
        addFieldValue("MFC CDocument", text);
        text.Format("%p", static_cast<void*>(document->transactionManager()));
        addFieldValue("Transaction Manager", text);
        text.Format("%p", document->contextPtr());
        addFieldValue("Context Pointer", text);
        addFieldValue("Format For Save",
                      KedvoText::saveFormatText(document->formatForSave(), text));
        addFieldValue("Lock Mode", KedvoText::docLockModeText(document->lockMode(false), text));
        addFieldValue("My Lock Mode", KedvoText::docLockModeText(document->myLockMode(), text));
        addFieldValue("Is Quiescent", document->isQuiescent() ? "True" : "False");
        addFieldValue("Is Read Only", document->isReadOnly() ? "True" : "False");
        // The host runs no LISP applications, so there is no "LISP Apps" group to show.
    }
    fillFieldValueList(m_list);
}

void KedvoUiTdcDocs::OnDatabase() {
    if (currentIndex < 0 || currentIndex >= m_documents.GetSize())
        return;
    auto* document = static_cast<PxApDocument*>(m_documents[currentIndex]);
    if (document->database() == nullptr)
        return;
    KedvoUiTdmDatabase dialog(document->database(), this, document->docTitle());
    dialog.DoModal();
}

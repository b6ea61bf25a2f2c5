// The selection set test: one of the thirteen ways of selecting, with its flags, prompts,
// callbacks and a class filter; the result is shown in the objects browser.
#pragma once

#include "CComboBox.h"
#include "CPxUiDialog.h"
#include "CPxUiSelectButton.h"
#include "CString.h"

class KedvoRbList;
class KedvoSelSet;

class KedvoUiDlgSelSet : public CPxUiDialog {
public:
    explicit KedvoUiDlgSelSet(CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelectMethod();
    afx_msg void OnSelectPromptOn();
    afx_msg void OnRemovePromptOn();
    afx_msg void OnApplyFilter();
    afx_msg void OnRunTest();

private:
    void fillClasses();
    void applyEnableRules();
    void enable(int id, bool on);
    void enableFilterControls(bool on);
    void enablePromptControls(bool on);
    void configure(KedvoSelSet& selection) const;
    void buildFilter(KedvoRbList& filter) const;
    // The method's selection; 2 (cancelled) when a question of the method is not answered.
    int runMethod(KedvoSelSet& selection, const KedvoRbList& filter) const;
    int runUserSelect(KedvoSelSet& selection, const KedvoRbList& filter) const;
    void showResult(KedvoSelSet& selection, int status) const;

    CComboBox m_methods;
    CComboBox m_classes;
    CPxUiSelectButton m_selectButton;

    int m_methodIndex = 0;
    int m_classIndex = 0;
    int m_filterLockedLayers = 0;
    int m_rejectNonCurrentSpace = 0;
    int m_rejectPaperSpaceViewport = 0;
    int m_allowDuplicates = 0;
    int m_allowSingleOnly = 0;
    int m_keywordCallback = 0;
    int m_otherCallback = 0;
    int m_selectPromptOn = 0;
    int m_removePromptOn = 0;
    CString m_selectPrompt;
    CString m_removePrompt;
    int m_applyFilter = 0;
    int m_isKindOfTest = 0;

    DECLARE_MESSAGE_MAP()
};

// The command "KedvoTestSelSet": the dialog, modal, with the drawing view as parent.
void kedvoTestSelSet();

// The "Commands" page: the registered commands by group, and the names and flags of the
// chosen command.
#pragma once

#include "CListCtrl.h"
#include "CMapStringToPtr.h"
#include "CTreeCtrl.h"
#include "inspect/KedvoUiTdcRxObjectBase.h"

class PxEdCommand;

class KedvoUiTdcCmds : public KedvoUiTdcRxObjectBase {
public:
    KedvoUiTdcCmds() = default;
    ~KedvoUiTdcCmds() override;
    KedvoUiTdcCmds(const KedvoUiTdcCmds&) = delete;
    KedvoUiTdcCmds& operator=(const KedvoUiTdcCmds&) = delete;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangedTree(NMHDR* header, LRESULT* result);

private:
    void collectCommands();
    void fillTree();
    void showCommand();
    void addFlagRows(int flags);

    CTreeCtrl m_tree;
    CListCtrl m_list;
    // Group name to an owned CPtrArray of the group's commands.
    CMapStringToPtr m_groups;
    const PxEdCommand* currentCommand = nullptr;

    DECLARE_MESSAGE_MAP()
};

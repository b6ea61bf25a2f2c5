// The host's common controls: list views, tree views, tab controls and tool tips.
#pragma once

#include "CListCtrl.h"
#include "CTabCtrl.h"
#include "CToolTipCtrl.h"
#include "CTreeCtrl.h"
#include "afxwin.h"

// AUDIT: checks the current drawing and, when asked, mends what it finds.
#include "ed/commands/VstlEditorCommands.h"

#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "db/VstlDbAudit.h"
#include "ed/commands/VstlCommandSupport.h"
#include "ed/commands/VstlCommandTransaction.h"

#include <iterator>
#include <string>

namespace {

// True for Yes; RETURN takes the default No. False also when the user cancels.
bool askToFix(bool& cancelled) {
    char answer[8] = "No";
    pxedInitGet(0, "Yes No");
    const int reply =
        pxedGetKword("\nFix any errors detected? [Yes/No] <N>: ", answer, sizeof answer);
    // Only a cancel stops the command; RETURN counts as No, and the drawing is still checked and
    // reported.
    cancelled = reply == PxEd::kCancel;
    return reply == PxEd::kNormal && std::string(answer) == "Yes";
}

void audit() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    bool cancelled = false;
    const bool fix = askToFix(cancelled);
    if (cancelled)
        return;
    // The findings are all collected before the transaction starts, so the loop works through a
    // finished list.
    std::vector<VstlAuditFinding> findings = VstlDbAudit::audit(database);
    int fixed = 0;
    {
        // One transaction spans all the fixes, and the inner scope ends it before the totals are
        // printed.
        VstlCommandTransaction transaction(database);
        for (VstlAuditFinding& finding : findings) {
            std::string line = finding.object + ": " + finding.problem;
            // The fix is handed finding.mend, and the line reads that text after it succeeds. A
            // finding that has no fix, or whose fix returns false, is reported as not fixed and
            // does not add to fixed.
            if (fix && finding.fix && finding.fix(finding.mend)) {
                line += "; " + finding.mend;
                ++fixed;
            } else if (fix) {
                line += "; not fixed";
            }
            pxutPrintf("\n%s.", line.c_str());
        }
    }
    // Each finding counts as one error whether it was mended or not: 3 findings with 2 mended
    // print "3 errors found, 2 fixed."
    const int found = static_cast<int>(findings.size());
    if (found == 0)
        pxutPrintf("\nNo errors found.");
    else if (fix)
        pxutPrintf("\n%d %s found, %d fixed.", found, found == 1 ? "error" : "errors", fixed);
    else
        pxutPrintf("\n%d %s found, none fixed.", found, found == 1 ? "error" : "errors");
}

const VstlHostCommandEntry kAuditCommands[] = {
    {"AUDIT", PxRx::kCmdModal, audit},
};

} // namespace

void vstlRegisterAuditCommand() {
    vstlAddHostCommands(kVstlHostCommandGroup, kAuditCommands, std::size(kAuditCommands));
}

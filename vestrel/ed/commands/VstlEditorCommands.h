// The host's editing, drawing and view commands, registered in the host's command group.
#pragma once

#include "ed/VstlHostCommands.h"

class PxApDocument;

// Asks whether to save a drawing changed since it was last saved, and saves it when the answer
// is yes (RETURN). False when the user cancels or the save fails: the caller keeps the drawing
// open.
bool vstlOfferToSave(PxApDocument* document);

// Every command below.
void vstlRegisterEditorCommands();

void vstlRegisterModifyCommands();
void vstlRegisterUndoCommands();
void vstlRegisterDrawCommands();
void vstlRegisterDrawingCommands();
void vstlRegisterViewCommands();
void vstlRegisterFileCommands();
void vstlRegisterBlockCommands();
void vstlRegisterSpaceCommands();
void vstlRegisterLayoutCommands();
void vstlRegisterLongTransactionCommands();
void vstlRegisterPurgeCommand();
void vstlRegisterAuditCommand();
void vstlRegisterWblockCommand();
void vstlRegisterXrefCommand();
void vstlRegisterInquiryCommands();
void vstlRegisterArrayCommand();
void vstlRegisterPropertyCommands();
void vstlRegisterPictureCommands();

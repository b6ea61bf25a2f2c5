// The host's editing, drawing and view commands, registered in the host's command group.
#pragma once

#include "ed/VstlHostCommands.h"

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
void vstlRegisterWblockCommand();

// The world draw test: every graphics call the picked entities make, printed by the
// recording world draw.
#pragma once

class KedvoGiWorldDraw;
class PxDbEntity;

void kedvoTestWorldDraw();

// Hands one entity, open for read, to the recorder, its layer, colour and linetype set
// first without a trace.
void kedvoRecordWorldDraw(KedvoGiWorldDraw& worldDraw, PxDbEntity* entity);

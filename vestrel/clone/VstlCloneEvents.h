// The editor notifications of the clone operations reach the host's event source and the
// editor, in that order.
#pragma once

#include "PxEditorReactor.h"
#include "PxRxEventReactor.h"

template <typename Notification> void vstlNotifyCloneEvent(Notification notification) {
    if (PxRxEvent* event = pxrxEvent())
        event->notify(notification);
    if (PxEditor* editor = pxedEditor())
        editor->notify(notification);
}

// A document's input context: the source of the input-context notifications.
#pragma once

#include "PxEdInputContextReactor.h"
#include "PxRxReactorList.h"

class PxEdInputContext {
public:
    bool addInputContextReactor(PxEdInputContextReactor* reactor) { return reactors_.add(reactor); }
    bool removeInputContextReactor(PxEdInputContextReactor* reactor) {
        return reactors_.remove(reactor);
    }
    template <typename Notification> void notify(Notification notification) const {
        reactors_.notify(notification);
    }

private:
    PxRxReactorList<PxEdInputContextReactor> reactors_;
};

// The input context of the current document; the input functions notify it.
PxEdInputContext* pxedCurrentInputContext();

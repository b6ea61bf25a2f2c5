// The reactors of a notification source, notified in the order they were added. A reactor
// may remove itself (or another) during a notification; removed reactors are skipped.
#pragma once

#include <algorithm>
#include <vector>

template <typename Reactor> class PxRxReactorList {
public:
    bool add(Reactor* reactor) {
        if (reactor == nullptr || contains(reactor))
            return false;
        reactors_.push_back(reactor);
        return true;
    }
    bool remove(const Reactor* reactor) { return std::erase(reactors_, reactor) > 0; }
    bool contains(const Reactor* reactor) const {
        return std::find(reactors_.begin(), reactors_.end(), reactor) != reactors_.end();
    }
    bool isEmpty() const { return reactors_.empty(); }

    template <typename Notification> void notify(Notification notification) const {
        std::vector<Reactor*> snapshot = reactors_;
        for (Reactor* reactor : snapshot) {
            if (contains(reactor))
                notification(*reactor);
        }
    }

private:
    std::vector<Reactor*> reactors_;
};

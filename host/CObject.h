// CObject: the root of the host's window and collection classes.
#pragma once

class CObject {
public:
    virtual ~CObject();

protected:
    CObject() = default;
    // Copying is each derived class's own decision; the collections, for one, refuse it.
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

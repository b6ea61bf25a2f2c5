// Objects of classes that are not registered, read from a DXF file: a proxy keeps the items of
// the original class's own subclasses (those after its host base class's) as they were, the ids
// among them in its reference list with their kinds, so that the object is written back to
// DXF as it came and its class, once registered, reads it again.
#pragma once

#include "PxDbProxyObject.h"
#include "io/VstlDxfItemFiler.h"

#include <memory>
#include <string>
#include <vector>

class VstlDxfProxyData {
public:
    // The original class as the file's class section names it.
    struct Original {
        std::string className;
        std::string dxfName;
        std::string appName;
        int proxyFlags = 0;
        bool entity = false;
    };

    // True when the proxy's data are DXF items (it was read from a DXF file).
    static bool holdsDxfItems(const PxDbProxyData& data);
    // The original's own items as proxy data: the items, and the ids among them as references.
    static void fromItems(const std::vector<VstlDxfItem>& items, PxDbProxyData& data);
    // The items back, the ids taken from the references; false when the data are damaged.
    static bool toItems(const PxDbProxyData& data, std::vector<VstlDxfItem>& items);

    // A proxy of the object whose items (after its object start) are given; eBadDxfFile when
    // they cannot be read.
    static Vstl::ErrorStatus read(const Original& original, std::vector<VstlDxfItem> items,
                                  PxDbDatabase* database, std::unique_ptr<PxDbObject>& proxy);
    // Writes the items of a proxy that holds DXF items as its original wrote them: the host
    // base class's part, the kept items, the xdata.
    static Vstl::ErrorStatus write(const PxDbObject& proxy, const PxDbProxyData& data,
                                   VstlDxfItemFiler& filer);
    // The object of the original class made from a proxy that holds DXF items; null when it does
    // not read them.
    static std::unique_ptr<PxDbObject> resurrect(const PxDbObject& proxy, const PxDbProxyData& data,
                                                 std::unique_ptr<PxDbObject> object, bool entity);
};

#include "RichDrawing.h"

#include "PxDbProxyObject.h"

namespace {

using ProxyReferences = RichDrawingTest;

// A layer that only an object of an unregistered class refers to, read from a drawing file and
// from a DXF file: the proxy's reference keeps it from being purged.
TEST_F(ProxyReferences, WhatAProxyRefersToIsNotPurged) {
    const PxDbObjectId bolts =
        addRecord<PxDbLayerTableRecord>(*db, static_cast<PxDbLayerTable* (*)()>(nullptr), "Bolts");
    addEntity(*db, 2.0, bolts);
    ASSERT_EQ(db->saveAs(path("bolts.dwg").c_str()), Vstl::eOk);
    ASSERT_EQ(db->dxfOut(path("bolts.dxf").c_str()), Vstl::eOk);
    IoEntity::rxUninit();
    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbDatabase> fromDwg = readBack(path("bolts.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    auto fromDxf = std::make_unique<PxDbDatabase>(false, true);
    ASSERT_EQ(fromDxf->dxfIn(path("bolts.dxf").c_str()), Vstl::eOk);
    IoEntity::rxInit();
    for (PxDbDatabase* read : {fromDwg.get(), fromDxf.get()}) {
        PxDbObjectId layer;
        ASSERT_EQ(read->getPxDbObjectId(layer, false, bolts.handle()), Vstl::eOk);
        PxDbObjectIdArray ids;
        ids.append(layer);
        std::uint32_t count = 0;
        ASSERT_EQ(read->countHardReferences(ids, &count), Vstl::eOk);
        EXPECT_EQ(count, 1u) << "the proxy's hard pointer";
        ASSERT_EQ(read->purge(ids), Vstl::eOk);
        EXPECT_TRUE(ids.isEmpty());
    }
}

} // namespace

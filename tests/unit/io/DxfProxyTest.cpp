/*
 * Reads DXF files holding objects whose class is not registered and checks that they survive as
 * proxies with their names, flags and references. One such object is spliced into the text by
 * hand; others arise by unregistering IoEntity after the drawing was written. The proxies are then
 * written to DXF again, in one test also by way of a drawing file, and have to give the same text.
 * Registration is shared state, so its order against writing, reading and resurrecting decides
 * what each test sees.
 */
#include "RichDrawing.h"

#include "PxDbProxyObject.h"
#include "io/VstlProxyObjects.h"

#include <fstream>
#include <iterator>

namespace {

std::string fileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

std::string handleText(PxDbObjectId id) {
    char text[32];
    id.handle().getIntoAsciiBuffer(text, sizeof text);
    return text;
}

// The classes and objects of a DXF text (the header, with the handle seed, left out).
std::string fromClasses(const std::string& text) {
    // A text without a CLASSES section makes substr throw, so two such texts cannot pass as equal.
    return text.substr(text.find("\n2\nCLASSES\n"));
}

// The new text goes in front of the match, which is kept. The match has to exist, because insert
// throws for npos.
std::string insertBefore(std::string text, const std::string& at, const std::string& what) {
    text.insert(text.find(at), what);
    return text;
}

// What a proxy read from the file must know of its original.
struct ExpectedProxy {
    PxDbHandle handle;
    bool entity;
    const char* className;
    const char* dxfName;
    const char* appName;
    int proxyFlags;
    // Ids of the original database, parallel to the kinds below. Only their handles are compared,
    // since the proxy's ids belong to another database.
    PxDbObjectIdArray references;
    std::vector<PxDb::ObjectIdKind> kinds;
};

void expectProxy(PxDbDatabase& database, const ExpectedProxy& expected) {
    SCOPED_TRACE(expected.className);
    PxDbObjectId id;
    // The handle is what an object keeps from one database to the next, so the lookup starts from
    // it.
    ASSERT_EQ(database.getPxDbObjectId(id, false, expected.handle), Vstl::eOk);
    PxDbObject* object = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, id, PxDb::kForRead, true), Vstl::eOk);
    const auto* entity = PxDbProxyEntity::cast(object);
    const auto* proxy = PxDbProxyObject::cast(object);
    // Proxies of entities and of other objects are separate classes, so both casts are tried and
    // the expected one has to succeed before its data are used.
    ASSERT_TRUE(expected.entity ? entity != nullptr : proxy != nullptr) << object->isA()->name();
    const PxDbProxyData& data = entity != nullptr ? entity->proxyData() : proxy->proxyData();
    EXPECT_STREQ(data.originalClassName, expected.className);
    EXPECT_STREQ(data.originalDxfName, expected.dxfName);
    EXPECT_STREQ(data.applicationDescription, expected.appName);
    EXPECT_EQ(data.proxyFlags, expected.proxyFlags);
    // The lengths are settled first because the loop indexes the expected arrays by the proxy's
    // count.
    ASSERT_EQ(data.references.length(), static_cast<int>(expected.kinds.size()));
    for (int i = 0; i < data.references.length(); ++i) {
        EXPECT_EQ(data.references[i].handle(), expected.references[i].handle()) << i;
        EXPECT_EQ(data.referenceKinds[i], static_cast<int>(expected.kinds[i])) << i;
    }
    object->close();
}

class DxfProxies : public RichDrawingTest {
protected:
    // The rich drawing's DXF with an object of a class no module registers, owned by the
    // named-object dictionary; it has a text, a real, an id, a binary chunk and xdata.
    std::string drawingWithForeignObject() {
        buildRichDrawing();
        EXPECT_EQ(setXData(first, pxutBuildList(1001, "IOAPP", 1000, "kept", 0)), Vstl::eOk);
        // The next unused handle, so it collides with no object of the drawing. No object is added
        // before the write, so the file's seed is this same handle, and the reader has to move its
        // own seed past it.
        foreign = db->handseed();
        EXPECT_EQ(db->dxfOut(path("rich.dxf").c_str()), Vstl::eOk);
        // Codes 1, 2, 3 and 90 are the class name, DXF name, application and proxy flags that
        // expectedProxies looks for as KdvThing, KDVTHING, KdvApp and 129.
        const std::string classEntry =
            "0\nCLASS\n1\nKdvThing\n2\nKDVTHING\n3\nKdvApp\n90\n129\n290\n0\n";
        char handle[32];
        foreign.getIntoAsciiBuffer(handle, sizeof handle);
        // Code 5 is the object's own handle and 330 its owner. Of the ids, only 340 and 350 are
        // expected as references, in this order, as a hard pointer and a soft ownership. The
        // binary chunk stands before 1001 and so belongs to the object's data, not to its xdata.
        const std::string object =
            std::string("0\nKdvThing\n5\n") + handle + "\n330\n" +
            handleText(db->namedObjectsDictionaryId()) +
            "\n100\nKdvThing\n1\na note\n40\n2.5\n340\n" + handleText(db->layerZero()) + "\n350\n" +
            handleText(db->groupDictionaryId()) + "\n1004\n0A0BFF\n1001\nIOAPP\n1000\nthing's\n";
        std::string text = fileText(path("rich.dxf"));
        // The ENDSEC directly before the OBJECTS section closes the class list, so the entry
        // becomes the last class.
        text = insertBefore(text, "0\nENDSEC\n0\nSECTION\n2\nOBJECTS\n", classEntry);
        // The last ENDSEC closes the objects. The text is cut there, the new object appended, and
        // the section end and end of file put back.
        return text.substr(0, text.rfind("0\nENDSEC\n")) + object + "0\nENDSEC\n0\nEOF\n";
    }

    // The proxies the drawing must hold once IoEntity is not registered.
    std::vector<ExpectedProxy> expectedProxies() const {
        PxDbObjectIdArray walls;
        walls.append(db->clayer());
        PxDbObjectIdArray firstOnly;
        firstOnly.append(first);
        PxDbObjectIdArray thing;
        thing.append(db->layerZero());
        thing.append(db->groupDictionaryId());
        // The first entity refers to the current layer, and the second, which has the next handle,
        // refers to the first. Both file one hard pointer; the layer that the base class files is
        // not expected among the references.
        return {
            {first.handle(),
             true,
             "IoEntity",
             "",
             "",
             0,
             walls,
             {PxDb::ObjectIdKind::kHardPointer}},
            {PxDbHandle(first.handle().value() + 1),
             true,
             "IoEntity",
             "",
             "",
             0,
             firstOnly,
             {PxDb::ObjectIdKind::kHardPointer}},
            {foreign,
             false,
             "KdvThing",
             "KDVTHING",
             "KdvApp",
             129,
             thing,
             {PxDb::ObjectIdKind::kHardPointer, PxDb::ObjectIdKind::kSoftOwnership}},
        };
    }

    PxDbHandle foreign;
};

TEST_F(DxfProxies, ObjectsOfUnregisteredClassesAreReadAsProxiesAndWrittenBackUnchanged) {
    const std::string text = drawingWithForeignObject();
    writeText(path("foreign.dxf"), text);
    // Only now is the class taken away: the text above was written while the entities could still
    // file themselves, and the read below has to find the class missing.
    IoEntity::rxUninit();
    PxDbDatabase read(false, true);
    ASSERT_EQ(read.dxfIn(path("foreign.dxf").c_str()), Vstl::eOk);
    EXPECT_GT(read.handseed().value(), foreign.value()) << "new objects take new handles";
    for (const ExpectedProxy& expected : expectedProxies())
        expectProxy(read, expected);
    ASSERT_EQ(read.dxfOut(path("back.dxf").c_str()), Vstl::eOk);
    // The comparison is with the spliced text, so the foreign object and its class entry must come
    // back unchanged too.
    EXPECT_EQ(fromClasses(fileText(path("back.dxf"))), fromClasses(text));

    // Through a drawing file they stay what they are.
    ASSERT_EQ(read.saveAs(path("foreign.dwg").c_str()), Vstl::eOk);
    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbDatabase> again = readBack(path("foreign.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    for (const ExpectedProxy& expected : expectedProxies())
        expectProxy(*again, expected);
    ASSERT_EQ(again->dxfOut(path("again.dxf").c_str()), Vstl::eOk);
    EXPECT_EQ(fromClasses(fileText(path("again.dxf"))), fromClasses(text));
    // The class is registered for the whole process, so it is put back before the test ends.
    IoEntity::rxInit();
}

TEST_F(DxfProxies, AProxyFromDxfBecomesItsObjectAgainWhenItsClassReturns) {
    writeText(path("foreign.dxf"), drawingWithForeignObject());
    IoEntity::rxUninit();
    PxDbDatabase read(false, true);
    ASSERT_EQ(read.dxfIn(path("foreign.dxf").c_str()), Vstl::eOk);
    // The class has to be registered before the call below, since a proxy can only turn into an
    // object of a class that exists.
    IoEntity::rxInit();
    VstlProxyObjects::resurrect("IOMODULE");
    PxDbObjectId id;
    ASSERT_EQ(read.getPxDbObjectId(id, false, first.handle()), Vstl::eOk);
    IoEntity* back = nullptr;
    ASSERT_EQ(pxdbOpenObject(back, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_DOUBLE_EQ(back->value(), 1.25);
    EXPECT_EQ(back->target(), read.clayer());
    EXPECT_EQ(back->ownerId(), read.modelSpaceId());
    PxResBuf* xdata = back->xData("IOAPP");
    ASSERT_NE(xdata, nullptr);
    // The first node holds the application name, so the string is in the second. The chain belongs
    // to the caller and is released after use.
    ASSERT_NE(xdata->next, nullptr);
    EXPECT_STREQ(xdata->next->resval.string, "kept");
    pxutRelRb(xdata);
    back->close();
}

// A module's entities left as proxies when it went away: their data are binary chunks among
// their own items, not xdata.
TEST_F(DxfProxies, AnUnloadedModulesProxiesGoThroughDxfUnchanged) {
    int module = 0; // stands for the module's application id
    // Only the address of the local serves as an identity. It marks the class as the module's,
    // which is how objectsOf finds the entities.
    IoEntity::desc()->setAppId(&module);
    addEntity(*db, 6.5, db->layerZero());
    VstlProxyObjects::makeProxies(VstlProxyObjects::objectsOf(&module));
    // The class outlives this function, so it must not keep the address of a local.
    IoEntity::desc()->setAppId(nullptr);
    ASSERT_EQ(db->dxfOut(path("proxies.dxf").c_str()), Vstl::eOk);
    PxDbDatabase read(false, true);
    ASSERT_EQ(read.dxfIn(path("proxies.dxf").c_str()), Vstl::eOk);
    // IoEntity stayed registered during the read, yet the entities have to come back as proxies:
    // the comparison tells a proxy from an object of the original class.
    EXPECT_EQ(databaseDifferences(*db, read), std::vector<std::string>{});
}

} // namespace

/*
 * Follows one entity through the loss and return of its class within a single database. Its class
 * is tied to a stand-alone application id, the objects of that id are noted and turned into
 * proxies, and resurrecting is tried once without the class and once with it. The entity keeps its
 * id, owner and fields throughout.
 */
#include "IoTestSupport.h"

#include "PxDbDatabaseReactor.h"
#include "PxDbProxyObject.h"
#include "io/VstlProxyObjects.h"

namespace {

class ResurrectionLog : public PxDbDatabaseReactor {
public:
    void proxyResurrectionCompleted(const PxDbDatabase*, const char* appName,
                                    PxDbObjectIdArray& objects) override {
        lines.push_back(std::string(appName) + " " + std::to_string(objects.length()));
        // Copied, because the test looks at the ids after the callback has returned.
        ids = objects;
    }
    std::vector<std::string> lines;
    PxDbObjectIdArray ids;
};

using ProxyObjects = IoTest;

TEST_F(ProxyObjects, AModulesObjectsBecomeProxiesAndComeBackWithItsClass) {
    int module = 0; // stands for the module's application id
    // The id has to be set on the class before objectsOf is asked, since it selects by that id.
    IoEntity::desc()->setAppId(&module);
    const PxDbObjectId entity = addEntity(*db, 6.5, db->layerZero());
    const std::vector<VstlProxyObjects::Noted> noted = VstlProxyObjects::objectsOf(&module);
    ASSERT_EQ(noted.size(), 1u);
    EXPECT_EQ(noted[0].className, "IoEntity");

    // Works from the list noted above, which carries the class names along with the objects.
    VstlProxyObjects::makeProxies(noted);
    PxDbProxyEntity* proxy = nullptr;
    ASSERT_EQ(pxdbOpenObject(proxy, entity, PxDb::kForRead), Vstl::eOk);
    EXPECT_STREQ(proxy->originalClassName(), "IoEntity");
    EXPECT_EQ(proxy->ownerId(), db->modelSpaceId());
    PxDbObjectIdArray references;
    PxIntArray kinds;
    ASSERT_EQ(proxy->getReferences(references, kinds), Vstl::eOk);
    ASSERT_EQ(references.length(), 1) << "the entity's target, not the base class's layer";
    EXPECT_EQ(references[0], db->layerZero());
    EXPECT_EQ(kinds[0], static_cast<int>(PxDb::ObjectIdKind::kHardPointer));
    proxy->close();

    // While the class is away the proxy stays; once it is back the object returns.
    ResurrectionLog log;
    db->addReactor(&log);
    IoEntity::rxUninit();
    // Called while the class is unregistered, so it must change nothing and notify nobody.
    VstlProxyObjects::resurrect("IOMODULE");
    IoEntity::rxInit();
    // Registering the class does not bring objects back by itself; the log stays empty until
    // resurrect is called again.
    EXPECT_TRUE(log.lines.empty());
    VstlProxyObjects::resurrect("IOMODULE");
    db->removeReactor(&log);
    // A single notification for the second call, with the application name and one object.
    EXPECT_EQ(log.lines, std::vector<std::string>{"IOMODULE 1"});
    ASSERT_EQ(log.ids.length(), 1);
    EXPECT_EQ(log.ids[0], entity);
    IoEntity* back = nullptr;
    ASSERT_EQ(pxdbOpenObject(back, entity, PxDb::kForRead), Vstl::eOk);
    EXPECT_DOUBLE_EQ(back->value(), 6.5);
    EXPECT_EQ(back->target(), db->layerZero());
    EXPECT_EQ(back->ownerId(), db->modelSpaceId());
    back->close();
    EXPECT_TRUE(VstlProxyObjects::objectsOf(nullptr).empty()) << "host classes are no module's";
}

} // namespace

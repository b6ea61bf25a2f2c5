/*
 * Checks that xdata is kept separately for each registered application, refused whole when a chain
 * is bad or too large, and carried through a filer. The entity stays open for write from SetUp to
 * TearDown, so tests set and read its xdata without opening it. Chains are compared as lists of
 * text, one entry per node. Those passed to set or fetched by xdataTexts are released there; a
 * test that calls xData directly for a chain releases it itself.
 */
#include "DbTestSupport.h"

#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "db/VstlDbMemoryFiler.h"

#include <cstring>

namespace {

// Xdata on an entity; the applications "APP1" and "APP2" are registered.
class Xdata : public DbTest {
protected:
    void SetUp() override {
        DbTest::SetUp();
        PxDbRegAppTable* table = nullptr;
        // Applications must be registered before any test sets xdata, since an unknown name is
        // refused with eRegappIdNotFound.
        ASSERT_EQ(db->getRegAppTable(table, PxDb::kForWrite), Vstl::eOk);
        for (const char* name : {"APP1", "APP2"}) {
            auto* record = new PxDbRegAppTableRecord();
            record->setName(name);
            ASSERT_EQ(table->add(record), Vstl::eOk);
            record->close();
        }
        table->close();
        entity = appendOpenEntity();
    }
    void TearDown() override {
        // Closes the entity while the fixture's database is still up.
        entity->close();
        DbTest::TearDown();
    }
    // "code:value" per node, for comparing chains.
    static std::vector<std::string> texts(const PxResBuf* chain) {
        std::vector<std::string> result;
        for (; chain != nullptr; chain = chain->next) {
            std::string value;
            // The code decides which member of resval may be read; the others hold nothing
            // meaningful for that node.
            switch (pxutRbValueKind(chain->restype)) {
            case PxRb::ValueKind::kString:
                value = chain->resval.string;
                break;
            case PxRb::ValueKind::kInt16:
                value = std::to_string(chain->resval.int16);
                break;
            case PxRb::ValueKind::kInt32:
                value = std::to_string(chain->resval.int32);
                break;
            case PxRb::ValueKind::kReal:
                value = std::to_string(chain->resval.real);
                break;
            case PxRb::ValueKind::kPoint:
                // Only the first and third coordinates are written, so the point 1, 2, 3 becomes
                // "1.000000,3.000000".
                value = std::to_string(chain->resval.point[0]) + "," +
                        std::to_string(chain->resval.point[2]);
                break;
            case PxRb::ValueKind::kBinary:
                // The length is passed along because a binary chunk need not end in a zero byte.
                value = std::string(chain->resval.binary.bytes,
                                    static_cast<std::size_t>(chain->resval.binary.length));
                break;
            // These kinds leave the value empty, so the entry is just the code and a colon.
            case PxRb::ValueKind::kName:
            case PxRb::ValueKind::kNone:
                break;
            }
            result.push_back(std::to_string(chain->restype) + ":" + value);
        }
        return result;
    }
    // Without a name the xdata of all applications is returned. When there is none the chain is
    // null, which gives an empty list and is accepted by pxutRelRb.
    std::vector<std::string> xdataTexts(const char* app = nullptr) {
        PxResBuf* chain = entity->xData(app);
        std::vector<std::string> result = texts(chain);
        pxutRelRb(chain);
        return result;
    }
    // Releases the chain whether or not it was accepted. Callers can build it right in the call
    // but must not touch it afterwards.
    Vstl::ErrorStatus set(PxResBuf* chain) {
        const Vstl::ErrorStatus es = entity->setXData(chain);
        pxutRelRb(chain);
        return es;
    }

    TestEntity* entity = nullptr;
};

using Texts = std::vector<std::string>;

TEST_F(Xdata, EveryValueKindComesBackAsItWasSet) {
    const double point[3] = {1.0, 2.0, 3.0};
    ASSERT_EQ(set(pxutBuildList(1001, "APP1", 1000, "text", 1070, 12, 1071, 70000, 1040, 2.5, 1010,
                                point, 1004, 3, "abc", 0)),
              Vstl::eOk);
    EXPECT_TRUE(entity->isModifiedXData());
    // Asked for as "app1" and found as "APP1": the lookup ignores case, and the result keeps the
    // stored spelling.
    EXPECT_EQ(xdataTexts("app1"), (Texts{"1001:APP1", "1000:text", "1070:12", "1071:70000",
                                         "1040:2.500000", "1010:1.000000,3.000000", "1004:abc"}));
}

TEST_F(Xdata, EachApplicationIsReplacedOnItsOwnAndEmptyOnesAreRemoved) {
    ASSERT_EQ(set(pxutBuildList(1001, "APP1", 1070, 1, 1001, "APP2", 1070, 2, 0)), Vstl::eOk);
    ASSERT_EQ(set(pxutBuildList(1001, "APP2", 1070, 3, 0)), Vstl::eOk);
    EXPECT_EQ(xdataTexts(), (Texts{"1001:APP1", "1070:1", "1001:APP2", "1070:3"}));
    // An application name with no values behind it removes that application's xdata and leaves the
    // others alone.
    ASSERT_EQ(set(pxutBuildList(1001, "APP1", 0)), Vstl::eOk);
    EXPECT_EQ(xdataTexts(), (Texts{"1001:APP2", "1070:3"}));
    EXPECT_EQ(entity->xData("APP1"), nullptr);
}

TEST_F(Xdata, BadChainsAreRefusedAndChangeNothing) {
    ASSERT_EQ(set(pxutBuildList(1001, "APP1", 1070, 1, 0)), Vstl::eOk);
    struct Case {
        PxResBuf* chain;
        Vstl::ErrorStatus expected;
    };
    // In turn: an application that is not registered, a value with no application name before it,
    // a code 10 node with a null value, and no chain at all.
    const Case cases[] = {
        {pxutBuildList(1001, "UNKNOWN", 1070, 1, 0), Vstl::eRegappIdNotFound},
        {pxutBuildList(1070, 1, 0), Vstl::eInvalidResBuf},
        {pxutBuildList(1001, "APP1", 10, nullptr, 0), Vstl::eInvalidResBuf},
        {nullptr, Vstl::eInvalidResBuf},
    };
    for (const Case& c : cases)
        EXPECT_EQ(set(c.chain), c.expected);
    std::string big(255, 'x');
    PxResBuf* head = pxutBuildList(1001, "APP2", 0);
    PxResBuf* tail = head;
    // Seventy strings of 255 characters make 17850 characters, more than an entity accepts. Each
    // build yields a single node, so moving the tail by one reaches the new end.
    for (int i = 0; i < 70; ++i) {
        tail->next = pxutBuildList(1000, big.c_str(), 0);
        tail = tail->next;
    }
    EXPECT_EQ(set(head), Vstl::eXdataSizeExceeded);
    // After all five refusals the xdata set at the start is still there, and nothing of APP2 was
    // stored.
    EXPECT_EQ(xdataTexts(), (Texts{"1001:APP1", "1070:1"}));
}

TEST_F(Xdata, XdataSurvivesACopyThroughTheFiler) {
    ASSERT_EQ(set(pxutBuildList(1001, "APP1", 1000, "kept", 1041, 4.0, 0)), Vstl::eOk);
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    ASSERT_EQ(entity->dwgOut(&filer), Vstl::eOk);
    // This copy is never added to a database, yet its xdata comes back with the application name.
    TestEntity copy;
    // Reading has to start where dwgOut began writing, not where it stopped.
    filer.rewind();
    ASSERT_EQ(copy.dwgIn(&filer), Vstl::eOk);
    PxResBuf* chain = copy.xData();
    EXPECT_EQ(texts(chain), (Texts{"1001:APP1", "1000:kept", "1041:4.000000"}));
    pxutRelRb(chain);
}

} // namespace

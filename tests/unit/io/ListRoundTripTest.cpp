// A drawing file round trip compared through something other than the objects' own filing:
// each entity's LIST output and each object's DXF item list, before and after. A field that
// both filing directions leave out shows there.
#include "RichDrawing.h"

#include "PxDbEntData.h"
#include "PxDbEntity.h"
#include "PxResBuf.h"
#include "ScriptedInput.h"

#include <cstdio>
#include <sstream>

namespace {

// A null id gives "0", so an empty reference still has a text to compare.
std::string handleText(PxDbObjectId id) {
    char text[32] = "0";
    if (!id.isNull())
        id.handle().getIntoAsciiBuffer(text, sizeof text);
    return text;
}

// The DXF items of the object, ids as the handles of their objects.
std::string dxfItemsOf(PxDbObjectId id) {
    PxName name;
    // A fixed text instead of a failure: an object that has a name in only one of the databases
    // shows up as a difference.
    if (pxdbGetVezName(name, id) != Vstl::eOk)
        return "(no name)";
    // The "*" item is the application filter, which asks for the extended data of all
    // applications, as in entget. The filter is released right after the call, apart from the
    // chain it produced.
    PxResBuf* all = pxutBuildList(PxRb::kString, "*", 0);
    PxResBuf* chain = pxdbEntGetX(name, all);
    pxutRelRb(all);
    std::ostringstream text;
    for (const PxResBuf* item = chain; item != nullptr; item = item->next) {
        // A name holds the address of the object's stub, as the second test checks, so it differs
        // between two databases even for the same object.
        if (item->restype == -1)
            continue; // the entity name of this session
        text << item->restype << " ";
        // The group code decides which member of resval holds the value, so the kind has to be
        // asked before any of them is read.
        switch (pxutRbValueKind(item->restype)) {
        case PxRb::ValueKind::kReal:
            text << item->resval.real;
            break;
        case PxRb::ValueKind::kPoint:
            text << item->resval.point[0] << "," << item->resval.point[1] << ","
                 << item->resval.point[2];
            break;
        case PxRb::ValueKind::kInt16:
            text << item->resval.int16;
            break;
        case PxRb::ValueKind::kInt32:
            text << item->resval.int32;
            break;
        case PxRb::ValueKind::kString:
            text << (item->resval.string != nullptr ? item->resval.string : "(null)");
            break;
        case PxRb::ValueKind::kName: {
            // The name is turned into a handle, which stays the same through a file while the stub
            // address does not. A group 330 item naming the object with handle 1F becomes "330
            // #1F".
            PxDbObjectId target;
            pxdbGetObjectId(target, item->resval.name);
            text << "#" << handleText(target);
            break;
        }
        case PxRb::ValueKind::kBinary:
            text << item->resval.binary.length << " bytes";
            break;
        case PxRb::ValueKind::kNone:
            break;
        }
        text << "\n";
    }
    // Releases the whole chain at once, so this has to come after the loop that walks it.
    pxutRelRb(chain);
    return text.str();
}

// What LIST prints for the entity; empty for other objects.
std::string listOf(PxDbObjectId id) {
    PxDbEntity* entity = nullptr;
    // Opening as PxDbEntity fails for an object of another class. The resulting empty text is how
    // the test tells entities from the rest.
    if (pxdbOpenObject(entity, id, PxDb::kForRead, true) != Vstl::eOk)
        return {};
    // Has to exist before list() is called, because it collects what is printed while it lives.
    ScriptedInput output({});
    entity->list();
    entity->close();
    return output.output;
}

using ListRoundTrip = RichDrawingTest;

TEST_F(ListRoundTrip, EveryObjectListsAndFilesItsItemsAsBeforeAfterADrawingFileRoundTrip) {
    buildRichDrawing();
    addEveryEntityKind();
    giveXDataToEntitiesOf(db->modelSpaceId());
    ASSERT_EQ(db->saveAs(path("entities.dwg").c_str()), Vstl::eOk);
    Vstl::ErrorStatus es = Vstl::eOk;
    std::unique_ptr<PxDbDatabase> read = readBack(path("entities.dwg"), es);
    ASSERT_EQ(es, Vstl::eOk);
    int compared = 0;
    // Taken after the drawing is built, so the handles given out for it lie below this bound.
    const std::uint64_t seed = db->handseed().value();
    for (std::uint64_t handle = 1; handle < seed; ++handle) {
        PxDbObjectId before;
        // A handle the source does not use is skipped, but one it does use must also be found in
        // the database read back, because the file keeps handles.
        if (db->getPxDbObjectId(before, false, PxDbHandle(handle)) != Vstl::eOk)
            continue;
        PxDbObjectId after;
        ASSERT_EQ(read->getPxDbObjectId(after, false, PxDbHandle(handle)), Vstl::eOk)
            << handleText(before);
        const std::string listed = listOf(before);
        EXPECT_EQ(listOf(after), listed) << handleText(before);
        const std::string items = dxfItemsOf(before);
        EXPECT_EQ(dxfItemsOf(after), items) << handleText(before);
        // Only objects with LIST text are counted. Objects of other kinds compare as empty against
        // empty, which would prove nothing about listing.
        compared += listed.empty() ? 0 : 1;
    }
    // Guards against a loop that passes because it found hardly any entities.
    EXPECT_GT(compared, 20) << "the entities were listed";
}

// The names in an object's DXF items lead back to the objects they name, as names from
// pxdbGetVezName do.
TEST_F(ListRoundTrip, TheNamesOfTheDxfItemsLeadBackToTheirObjects) {
    buildRichDrawing();
    addEveryEntityKind();
    int resolved = 0;
    const std::uint64_t seed = db->handseed().value();
    for (std::uint64_t handle = 1; handle < seed; ++handle) {
        PxDbObjectId id;
        PxName name;
        // Unused handles and objects that get no name are passed over; neither has items to
        // follow.
        if (db->getPxDbObjectId(id, false, PxDbHandle(handle)) != Vstl::eOk ||
            pxdbGetVezName(name, id) != Vstl::eOk)
            continue;
        // No filter is given here, unlike in dxfItemsOf.
        PxResBuf* chain = pxdbEntGetX(name, nullptr);
        for (const PxResBuf* item = chain; item != nullptr; item = item->next) {
            // A name whose first word is zero refers to nothing, so there is no object it could
            // lead back to.
            if (pxutRbValueKind(item->restype) != PxRb::ValueKind::kName ||
                item->resval.name[0] == 0)
                continue;
            PxDbObjectId target;
            EXPECT_EQ(pxdbGetObjectId(target, item->resval.name), Vstl::eOk)
                << handleText(id) << " item " << item->restype;
            // The first word of a name is the stub's address. Comparing it shows that the name
            // leads to exactly that object and not merely to some valid one.
            EXPECT_EQ(reinterpret_cast<std::intptr_t>(target.stub()),
                      static_cast<std::intptr_t>(item->resval.name[0]));
            ++resolved;
        }
        pxutRelRb(chain);
    }
    // Without a lower bound the test would also pass if the items held no names at all.
    EXPECT_GT(resolved, 100) << "the drawing's objects refer to others";
}

} // namespace

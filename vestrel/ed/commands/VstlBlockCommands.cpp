// BLOCK and INSERT: block definitions made from selected objects, and references to them.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxGeMatrix3d.h"
#include "PxGeScale3d.h"
#include "PxUtPrintf.h"
#include "db/VstlListText.h"
#include "ed/commands/VstlCommandSupport.h"
#include "xref/VstlXrefManager.h"

#include <filesystem>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

constexpr size_t kNameLength = 256;

// Asks once and does not repeat: a cancelled, empty or invalid name gives nullopt, with a message
// only for the invalid one.
std::optional<std::string> askBlockName(const char* prompt) {
    char name[kNameLength];
    if (pxedGetString(1, prompt, name, sizeof name) != PxEd::kNormal || *name == '\0')
        return std::nullopt;
    if (!pxdbSNValid(name, false)) {
        pxutPrintf("\nInvalid block name.");
        return std::nullopt;
    }
    return std::string(name);
}

// A new block of the name with its origin at the base point; null when it cannot be made.
PxDbObjectId newBlock(PxDbDatabase* database, const std::string& name) {
    PxDbBlockTable* table = nullptr;
    PxDbObjectId id;
    if (database->getBlockTable(table, PxDb::kForWrite) != Vstl::eOk)
        return id;
    // The record belongs to the pointer until the table has taken it. After that it is only
    // closed; if add fails, it is deleted here.
    auto block = std::make_unique<PxDbBlockTableRecord>();
    block->setName(name.c_str());
    if (table->add(id, block.get()) == Vstl::eOk)
        block.release()->close();
    table->close();
    return id;
}

// Moves the entities into the block, placed relative to the base point; the number moved.
int moveIntoBlock(const VstlIdList& ids, PxDbObjectId blockId, const PxGePoint3d& base) {
    // With the base at (10,5,0), an entity at (12,5,0) ends up at (2,0,0) in the block.
    PxGeMatrix3d toBlock = PxGeMatrix3d::translation(PxGePoint3d::kOrigin - base);
    int moved = 0;
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, id, PxDb::kForWrite) != Vstl::eOk)
            continue;
        PxDbEntity* copy = nullptr;
        // A transformed copy goes into the block and the original is erased, so the entity keeps
        // its shape and properties but gets a new id.
        if (entity->getTransformedCopy(toBlock, copy) != Vstl::eOk) {
            entity->close();
            continue;
        }
        // Deletes the copy when the block cannot be opened or refuses it.
        std::unique_ptr<PxDbEntity> owner(copy);
        PxDbBlockTableRecord* block = nullptr;
        if (pxdbOpenObject(block, blockId, PxDb::kForWrite) == Vstl::eOk) {
            if (block->appendPxDbEntity(copy) == Vstl::eOk) {
                owner.release()->close();
                // The original goes only once its copy is in the block, so an object that fails on
                // the way stays in the drawing and is not counted.
                entity->erase();
                ++moved;
            }
            block->close();
        }
        entity->close();
    }
    return moved;
}

// All questions come before newBlock, so a cancelled prompt or an empty selection leaves no empty
// definition behind. The base point is answered in the UCS and converted to world coordinates, in
// which the selected entities are stored.
void block() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    std::optional<std::string> name = askBlockName("\nEnter block name: ");
    if (!name)
        return;
    // An existing definition is never changed here; the name is refused before anything else is
    // asked.
    if (!vstlFindBlock(database, *name).isNull()) {
        pxutPrintf("\nBlock \"%s\" already exists.", name->c_str());
        return;
    }
    std::optional<PxGePoint3d> base = vstlAskPoint("\nSpecify insertion base point: ");
    if (!base)
        return;
    VstlIdList ids = vstlSelectObjects();
    if (ids.empty())
        return;
    PxDbObjectId blockId = newBlock(database, *name);
    if (blockId.isNull()) {
        pxutPrintf("\nBlock \"%s\" cannot be made.", name->c_str());
        return;
    }
    int moved = moveIntoBlock(ids, blockId, vstlToWorld(*base));
    pxutPrintf("\nBlock \"%s\" made of %d object%s.", name->c_str(), moved, moved == 1 ? "" : "s");
}

// A drawing file brought in as a block named after the file; the drawing's own block of
// that name when it has one already. Null (after saying why) when there is neither.
PxDbObjectId blockFromFile(PxDbDatabase* database, const std::string& name) {
    fs::path path(name);
    // A name typed as "door" is looked for as "door.dwg"; one with an extension is used as typed.
    if (!path.has_extension())
        path += ".dwg";
    // With an error code passed in, exists reports a failure as false and does not throw.
    std::error_code error;
    if (!fs::exists(path, error)) {
        pxutPrintf("\nBlock or file \"%s\" not found.", name.c_str());
        return {};
    }
    // Folder and extension are dropped, so "parts/door.dwg" becomes the block "door". The stem
    // needs its own check, since a file name may hold characters a block name may not.
    const std::string blockName = path.stem().string();
    if (!pxdbSNValid(blockName.c_str(), false)) {
        pxutPrintf("\n\"%s\" is no valid block name.", blockName.c_str());
        return {};
    }
    // Checked before the file is read, so the block already in the drawing wins over the file's
    // contents.
    if (PxDbObjectId existing = vstlFindBlock(database, blockName); !existing.isNull()) {
        pxutPrintf("\nBlock \"%s\" already exists; its definition is used.", blockName.c_str());
        return existing;
    }
    // The file is read into a database of its own, which lasts only for this call; the current
    // drawing is touched only after the read has succeeded.
    PxDbDatabase source(false, true);
    PxDbObjectId blockId;
    Vstl::ErrorStatus es = source.readDwgFile(path.c_str());
    if (es == Vstl::eOk)
        es = database->insert(blockId, blockName.c_str(), &source);
    if (es != Vstl::eOk) {
        pxutPrintf("\nThe drawing \"%s\" cannot be inserted: %s.", path.c_str(),
                   vstlErrorStatusText(es));
        return {};
    }
    // The xrefs the drawing brought are references of this drawing now.
    vstlResolveXrefsOf(database, true);
    return blockId;
}

// Settles the definition first, from the drawing or else from a file, then asks for place, scale
// and angle. The reference is made only after the last answer, so a cancel at any of these prompts
// adds no reference.
void insert() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    char typed[kNameLength];
    if (pxedGetString(1, "\nEnter block name: ", typed, sizeof typed) != PxEd::kNormal ||
        *typed == '\0')
        return;
    const std::string name = typed;
    // A path such as "parts/door.dwg" is no valid block name, so the table is not searched and the
    // name goes straight to blockFromFile.
    PxDbObjectId blockId =
        pxdbSNValid(typed, false) ? vstlFindBlock(database, name) : PxDbObjectId();
    if (blockId.isNull())
        blockId = blockFromFile(database, name);
    if (blockId.isNull())
        return;
    std::optional<PxGePoint3d> position = vstlAskPoint("\nSpecify insertion point: ");
    if (!position)
        return;
    PxPoint base = {position->x, position->y, position->z};
    // RETURN at the scale or angle prompt keeps the value set beforehand, 1 and 0.
    double factor = 1.0;
    pxedInitGet(PxEd::kInitNoZero, nullptr);
    int reply = pxedGetDist(base, "\nEnter scale factor <1>: ", &factor);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    double rotation = 0.0;
    const std::string rotationPrompt =
        "\nSpecify rotation angle <" + vstlListAngle(rotation) + ">: ";
    reply = pxedGetAngle(base, rotationPrompt.c_str(), &rotation);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    // Position and rotation are left in UCS terms, because vstlAddToCurrentSpace applies the UCS
    // to the whole reference; converting them here would apply it twice. That call also takes over
    // the pointer.
    auto* reference = new PxDbBlockReference(*position, blockId);
    // One factor serves all three axes.
    reference->setScaleFactors(PxGeScale3d(factor));
    reference->setRotation(rotation);
    vstlAddToCurrentSpace(reference);
}

const VstlHostCommandEntry kBlockCommands[] = {
    {"BLOCK", PxRx::kCmdModal, block},
    {"INSERT", PxRx::kCmdModal, insert},
};

} // namespace

void vstlRegisterBlockCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kBlockCommands, std::size(kBlockCommands));
}

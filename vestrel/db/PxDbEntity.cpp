#include "PxDbEntity.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbMain.h"
#include "PxDbObjectReactor.h"
#include "PxDbSymbolTable.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "db/VstlDbFields.h"
#include "db/VstlDbObjectState.h"

#include <strings.h>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbEntity, PxDbObject)

namespace {

const char* const kByLayer = "ByLayer";
const char* const kByBlock = "ByBlock";

// The database an entity's named properties are looked up in.
PxDbDatabase* lookupDatabase(const PxDbEntity* entity) {
    // An entity outside any database falls back to the host's working database. The result is null
    // when there are no host services or no working database, so callers must test it.
    if (PxDbDatabase* database = entity->database())
        return database;
    return pxdbHostApplicationServices() ? pxdbHostApplicationServices()->workingDatabase()
                                         : nullptr;
}

PxDbObjectId recordNamed(PxDbObjectId tableId, const char* name) {
    const auto* table = PxDbSymbolTable::cast(PxDbDatabase::residentObject(tableId));
    // An id that does not lead to a symbol table gives the null id, which the setters by name
    // report as eKeyNotFound.
    return table ? table->findRecord(name, false) : PxDbObjectId::kNull;
}

// Returns a new copy of the record's name, or null when the id leads to no symbol table record.
char* recordName(PxDbObjectId id) {
    const auto* record = PxDbSymbolTableRecord::cast(PxDbDatabase::residentObject(id));
    char* name = nullptr;
    if (record != nullptr)
        pxutNewString(record->name(), name);
    return name;
}

bool isRecordOf(PxDbObjectId id, const PxRxClass* recordClass) {
    const PxDbObject* record = PxDbDatabase::residentObject(id);
    // The kind test keeps, for example, a linetype's id from being stored as a layer.
    return record != nullptr && !id.isErased() && record->isKindOf(recordClass);
}

} // namespace

PxDbEntity::PxDbEntity() {
    // With no database to consult, the members keep their initial values.
    if (PxDbDatabase* database = lookupDatabase(this))
        setDatabaseDefaults(database);
}

PxDbObjectId PxDbEntity::blockId() const {
    // An owner of another kind does not count as a block, so the result is then null.
    return PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(ownerId()))
               ? ownerId()
               : PxDbObjectId::kNull;
}

char* PxDbEntity::layer() const {
    return recordName(layer_);
}

// The second argument is unnamed and has no effect here, as in the other setters that store a
// value.
Vstl::ErrorStatus PxDbEntity::setLayer(PxDbObjectId layerId, bool) {
    if (!isRecordOf(layerId, PxDbLayerTableRecord::desc()))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    layer_ = layerId;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEntity::setLayer(const char* layerName, bool doSubents) {
    PxDbDatabase* database = lookupDatabase(this);
    // A missing database and an unknown name give different errors, so a caller can tell the two
    // apart.
    if (database == nullptr)
        return Vstl::eNoDatabase;
    const PxDbObjectId id = recordNamed(database->layerTableId(), layerName);
    return id.isNull() ? Vstl::eKeyNotFound : setLayer(id, doSubents);
}

Vstl::ErrorStatus PxDbEntity::setColor(const PxCmColor& color, bool) {
    // kByLayer is the highest index accepted.
    if (color.colorIndex() > PxCmColor::kByLayer)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    color_ = color;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEntity::setColorIndex(std::uint16_t colorIndex, bool doSubents) {
    // The index is tested before a PxCmColor is built from it, so setColor gets one made from an
    // index in range.
    if (colorIndex > PxCmColor::kByLayer)
        return Vstl::eInvalidInput;
    return setColor(PxCmColor(colorIndex), doSubents);
}

char* PxDbEntity::linetype() const {
    return recordName(linetype_);
}

Vstl::ErrorStatus PxDbEntity::setLinetype(PxDbObjectId linetypeId, bool) {
    if (!isRecordOf(linetypeId, PxDbLinetypeTableRecord::desc()))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    linetype_ = linetypeId;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEntity::setLinetype(const char* linetypeName, bool doSubents) {
    PxDbDatabase* database = lookupDatabase(this);
    if (database == nullptr)
        return Vstl::eNoDatabase;
    const PxDbObjectId id = recordNamed(database->linetypeTableId(), linetypeName);
    return id.isNull() ? Vstl::eKeyNotFound : setLinetype(id, doSubents);
}

Vstl::ErrorStatus PxDbEntity::setLinetypeScale(double scale, bool) {
    // The negated comparison also refuses NaN, for which every ordered comparison is false.
    // Testing scale <= 0.0 would let it through.
    if (!(scale > 0.0))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    linetypeScale_ = scale;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEntity::setLineWeight(PxDb::LineWeight lineWeight, bool) {
    if (!PxDb::isValidLineWeight(lineWeight))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    lineWeight_ = lineWeight;
    recordGraphicsModified();
    return Vstl::eOk;
}

char* PxDbEntity::plotStyleName() const {
    // This is the answer for the by-layer type, and also the fallback when a style id cannot be
    // turned into a name.
    const char* name = kByLayer;
    // Declared out here because name may point into this string until the copy is made at the end.
    CString key;
    if (plotStyleType_ == PxDb::kPlotStyleNameByBlock)
        name = kByBlock;
    else if (plotStyleType_ == PxDb::kPlotStyleNameIsDictDefault)
        name = "Normal";
    else if (plotStyleType_ == PxDb::kPlotStyleNameById) {
        const auto* dictionary = PxDbDictionary::cast(PxDbDatabase::residentObject(
            database() ? database()->plotStyleNameDictionaryId() : PxDbObjectId::kNull));
        if (dictionary != nullptr && dictionary->nameAt(plotStyle_, key) == Vstl::eOk)
            name = key.GetString();
    }
    char* copy = nullptr;
    pxutNewString(name, copy);
    return copy;
}

PxDb::PlotStyleNameType PxDbEntity::getPlotStyleNameId(PxDbObjectId& id) const {
    // The id means something only for kPlotStyleNameById. For the other types the caller gets
    // null.
    id = plotStyleType_ == PxDb::kPlotStyleNameById ? plotStyle_ : PxDbObjectId::kNull;
    return plotStyleType_;
}

Vstl::ErrorStatus PxDbEntity::setPlotStyleName(PxDb::PlotStyleNameType type, PxDbObjectId id,
                                               bool) {
    // Besides the range of the type, an id is required when the type says that one is used.
    if (type < PxDb::kPlotStyleNameByLayer || type > PxDb::kPlotStyleNameById ||
        (type == PxDb::kPlotStyleNameById && id.isNull()))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    plotStyleType_ = type;
    // An id passed with another type is dropped, so no stale style id remains beside a type that
    // does not use it.
    plotStyle_ = type == PxDb::kPlotStyleNameById ? id : PxDbObjectId::kNull;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbEntity::setPlotStyleName(const char* name, bool doSubents) {
    if (name == nullptr || *name == '\0')
        return Vstl::eInvalidInput;
    // The two reserved names are tested first and without regard to case, so a dictionary entry
    // called "bylayer" cannot be chosen by name.
    if (strcasecmp(name, kByLayer) == 0)
        return setPlotStyleName(PxDb::kPlotStyleNameByLayer, PxDbObjectId::kNull, doSubents);
    if (strcasecmp(name, kByBlock) == 0)
        return setPlotStyleName(PxDb::kPlotStyleNameByBlock, PxDbObjectId::kNull, doSubents);
    PxDbDatabase* database = lookupDatabase(this);
    const auto* dictionary = PxDbDictionary::cast(PxDbDatabase::residentObject(
        database ? database->plotStyleNameDictionaryId() : PxDbObjectId::kNull));
    PxDbObjectId id;
    // getAt also refuses entries whose object is erased, so such a style cannot be assigned by
    // name.
    if (dictionary == nullptr || dictionary->getAt(name, id) != Vstl::eOk)
        return Vstl::eKeyNotFound;
    return setPlotStyleName(PxDb::kPlotStyleNameById, id, doSubents);
}

Vstl::ErrorStatus PxDbEntity::setVisibility(PxDb::Visibility visibility, bool) {
    if (visibility != PxDb::kVisible && visibility != PxDb::kInvisible)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    visibility_ = visibility;
    recordGraphicsModified();
    return Vstl::eOk;
}

void PxDbEntity::setDatabaseDefaults(PxDbDatabase* database) {
    if (database == nullptr)
        database = lookupDatabase(this);
    if (database == nullptr || (isPersistent() && !isWriteEnabled()))
        return;
    layer_ = database->clayer();
    linetype_ = database->celtype();
    color_ = database->cecolor();
    linetypeScale_ = database->celtscale();
    lineWeight_ = database->celweight();
    plotStyleType_ = PxDb::kPlotStyleNameByLayer;
    plotStyle_ = PxDbObjectId::kNull;
    subSetDatabaseDefaults(database);
}

void PxDbEntity::subSetDatabaseDefaults(PxDbDatabase*) {}

Vstl::ErrorStatus PxDbEntity::setPropertiesFrom(const PxDbObject* source) {
    const auto* entity = PxDbEntity::cast(source);
    // A source that is no entity has none of the properties below, so only the base class part
    // applies.
    if (entity == nullptr)
        return PxDbObject::setPropertiesFrom(source);
    // The base class goes first, and if it refuses, none of the entity's own properties change.
    if (Vstl::ErrorStatus es = PxDbObject::setPropertiesFrom(source); es != Vstl::eOk)
        return es;
    layer_ = entity->layer_;
    linetype_ = entity->linetype_;
    plotStyle_ = entity->plotStyle_;
    color_ = entity->color_;
    linetypeScale_ = entity->linetypeScale_;
    lineWeight_ = entity->lineWeight_;
    plotStyleType_ = entity->plotStyleType_;
    visibility_ = entity->visibility_;
    recordGraphicsModified();
    return Vstl::eOk;
}

void PxDbEntity::sendModifiedNotifications() {
    // The general notification is sent first, and the graphics one follows only if the graphics
    // changed.
    PxDbObject::sendModifiedNotifications();
    if (!isModifiedGraphics())
        return;
    VstlDbObjectState::sendToReactors(
        this,
        [this](PxDbObjectReactor& r) {
            // A reactor may be a plain object reactor without modifiedGraphics, and the cast skips
            // those. Reactors that are themselves database objects are served by the second
            // callback.
            if (auto* entityReactor = dynamic_cast<PxDbEntityReactor*>(&r))
                entityReactor->modifiedGraphics(this);
        },
        [this](PxDbObject& r) { r.modifiedGraphics(this); });
}

Vstl::ErrorStatus PxDbEntity::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    // The order of these writes is the file layout, and dwgInFields must read the same fields in
    // the same sequence. A field added to one needs the same place in the other.
    filer->writeHardPointerId(layer_);
    filer->writeHardPointerId(linetype_);
    filer->writeHardPointerId(plotStyle_);
    vstlFileOut(filer, color_);
    filer->writeDouble(linetypeScale_);
    vstlFileOut(filer, lineWeight_);
    vstlFileOut(filer, plotStyleType_);
    vstlFileOut(filer, visibility_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbEntity::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    filer->readHardPointerId(&layer_);
    filer->readHardPointerId(&linetype_);
    filer->readHardPointerId(&plotStyle_);
    vstlFileIn(filer, color_);
    vstlFileInField(filer, "linetypeScale", linetypeScale_, VSTL_FIELD_CHECK(v > 0.0));
    vstlFileInField(filer, "lineWeight", lineWeight_, VSTL_FIELD_CHECK(PxDb::isValidLineWeight(v)));
    vstlFileInField(
        filer, "plotStyleType", plotStyleType_,
        VSTL_FIELD_CHECK(v >= PxDb::kPlotStyleNameByLayer && v <= PxDb::kPlotStyleNameById));
    vstlFileInField(filer, "visibility", visibility_,
                    VSTL_FIELD_CHECK(v == PxDb::kVisible || v == PxDb::kInvisible));
    return filer->filerStatus();
}

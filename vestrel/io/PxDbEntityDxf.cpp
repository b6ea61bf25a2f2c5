// The DXF filing of the part every entity shares: after its subclass marker, the layer,
// linetype and plot style, the colour, the linetype scale, the line weight, the plot style's
// kind and the visibility, each as the item of its value kind's group code.
#include "PxDbDxfFiler.h"
#include "PxDbEntity.h"
#include "PxResBuf.h"
#include "db/VstlDbFields.h"
#include "io/VstlDxfItemFiler.h"

#include <typeinfo>

namespace {

constexpr const char* kSubclass = "PxDbEntity";

// The group codes of the items, by value kind.
constexpr int kIdCode = 340;
constexpr int kColorCode = 71;
constexpr int kRealCode = 40;
constexpr int kEnumCode = 90;

// Reads the entity's items one after another. Each must have its group code: the first that
// has not ends the reading with eBadDxfSequence, a value its field refuses with
// eDwgNeedsRecovery, and nothing after it is read.
class EntityItems {
public:
    explicit EntityItems(PxDbDxfFiler* filer) : filer_(filer) {
        // The host's item filer hands out its items as they are kept (the class is final).
        if (typeid(*filer) == typeid(VstlDxfItemFiler))
            items_ = static_cast<VstlDxfItemFiler*>(filer);
    }

    Vstl::ErrorStatus status() const { return status_; }

    void readId(PxDbObjectId& id) {
        if (const VstlDxfItem* item = next(kIdCode))
            id = PxDbObjectId(item->stub);
    }
    void readColor(PxCmColor& color) {
        // A colour index is a 16-bit number item.
        if (const VstlDxfItem* item = next(kColorCode))
            color.setColorIndex(
                static_cast<std::uint16_t>(static_cast<std::int16_t>(item->number)));
    }
    template <typename Check> void readReal(const char* name, double& field, Check check) {
        const VstlDxfItem* item = next(kRealCode);
        if (item != nullptr && !vstlTakeFieldValue(name, field, item->values[0], check))
            status_ = Vstl::eDwgNeedsRecovery;
    }
    template <typename E, typename Check> void readEnum(const char* name, E& field, Check check) {
        const VstlDxfItem* item = next(kEnumCode);
        if (item != nullptr && !vstlTakeEnumNumber(name, field, item->number, check))
            status_ = Vstl::eDwgNeedsRecovery;
    }

private:
    // The next item, which must have the group code; null (and the status set) otherwise.
    const VstlDxfItem* next(int code) {
        if (status_ != Vstl::eOk)
            return nullptr;
        const VstlDxfItem* item = items_ != nullptr ? items_->readNext() : madeItem();
        if (item == nullptr || item->code != code) {
            status_ = Vstl::eBadDxfSequence;
            return nullptr;
        }
        return item;
    }
    // The next item of another filer, as an item; kept out of the way of the item filer's path.
    [[gnu::noinline]] const VstlDxfItem* madeItem() {
        PxResBuf value{};
        if (filer_->readItem(&value) != Vstl::eOk)
            return nullptr;
        scratch_ = VstlDxfItem{};
        scratch_.code = value.restype;
        switch (pxutRbValueKind(value.restype)) {
        case PxRb::ValueKind::kReal:
            scratch_.values[0] = value.resval.real;
            break;
        case PxRb::ValueKind::kInt16:
            scratch_.number = value.resval.int16;
            break;
        case PxRb::ValueKind::kInt32:
            scratch_.number = value.resval.int32;
            break;
        case PxRb::ValueKind::kName:
            scratch_.stub =
                reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(value.resval.name[0]));
            break;
        default:
            break;
        }
        return &scratch_;
    }

    PxDbDxfFiler* filer_;
    VstlDxfItemFiler* items_ = nullptr;
    VstlDxfItem scratch_;
    Vstl::ErrorStatus status_ = Vstl::eOk;
};

} // namespace

Vstl::ErrorStatus PxDbEntity::dxfOutFields(PxDbDxfFiler* filer) const {
    if (Vstl::ErrorStatus es = PxDbObject::dxfOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeSubclassMarker(kSubclass);
    filer->writeObjectId(kIdCode, layer_);
    filer->writeObjectId(kIdCode, linetype_);
    filer->writeObjectId(kIdCode, plotStyle_);
    filer->writeUInt16(kColorCode, color_.colorIndex());
    filer->writeDouble(kRealCode, linetypeScale_);
    filer->writeInt32(kEnumCode, static_cast<std::int32_t>(lineWeight_));
    filer->writeInt32(kEnumCode, static_cast<std::int32_t>(plotStyleType_));
    filer->writeInt32(kEnumCode, static_cast<std::int32_t>(visibility_));
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbEntity::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbObject::dxfInFields(filer); es != Vstl::eOk)
        return es;
    if (!filer->atSubclassData(kSubclass))
        return Vstl::eBadDxfSequence;
    // As when the object's fields are read back from a drawing file.
    tidyReactors();
    EntityItems items(filer);
    items.readId(layer_);
    items.readId(linetype_);
    items.readId(plotStyle_);
    items.readColor(color_);
    items.readReal("linetypeScale", linetypeScale_, VSTL_FIELD_CHECK(v > 0.0));
    items.readEnum("lineWeight", lineWeight_, VSTL_FIELD_CHECK(PxDb::isValidLineWeight(v)));
    items.readEnum(
        "plotStyleType", plotStyleType_,
        VSTL_FIELD_CHECK(v >= PxDb::kPlotStyleNameByLayer && v <= PxDb::kPlotStyleNameById));
    items.readEnum("visibility", visibility_,
                   VSTL_FIELD_CHECK(v == PxDb::kVisible || v == PxDb::kInvisible));
    return items.status();
}

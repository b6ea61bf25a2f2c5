#include "ed/VstlSpatialIndex.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDatabaseReactor.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "ed/VstlPicker.h"
#include "gi/VstlDisplayList.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>

namespace {

// An entity whose box covers more cells than this is kept apart and looked at every time.
constexpr double kMaxCellsPerEntry = 64;
// The grid aims at about this many entities per cell.
constexpr double kEntriesPerCell = 2;
constexpr std::int64_t kCellLimit = std::int64_t(1) << 30;

enum class Reach { kNothing, kBox, kEverywhere };

struct Entry {
    PxDbObjectId id;
    std::uint64_t position = 0;
    Reach reach = Reach::kNothing;
    VstlPlanBox box;
    bool large = false;
    // Whether the drawing window shows it, and the extents of its display list.
    bool shown = false;
    PxGeBoundBlock3d extents;
};

// What an entity draws, as its reach in the plan view.
void measure(Entry& entry) {
    entry.reach = Reach::kNothing;
    entry.extents = PxGeBoundBlock3d();
    entry.shown = VstlPicker::isShown(entry.id);
    VstlDisplayList list;
    if (!VstlPicker::draw(entry.id, list))
        return;
    bool any = false;
    auto extend = [&](double x, double y) {
        if (!any) {
            entry.box = {x, y, x, y};
            any = true;
            return;
        }
        entry.box.minX = std::min(entry.box.minX, x), entry.box.maxX = std::max(entry.box.maxX, x);
        entry.box.minY = std::min(entry.box.minY, y), entry.box.maxY = std::max(entry.box.maxY, y);
    };
    for (const VstlPrimitive& primitive : list.primitives) {
        if (primitive.kind == VstlPrimitiveKind::kRay ||
            primitive.kind == VstlPrimitiveKind::kXline) {
            entry.reach = Reach::kEverywhere;
            return;
        }
        for (const PxGePoint3d& point : primitive.points)
            extend(point.x, point.y);
    }
    const PxGeBoundBlock3d exact = list.extents();
    entry.extents = exact;
    if (!exact.isEmpty()) {
        extend(exact.minPoint().x, exact.minPoint().y);
        extend(exact.maxPoint().x, exact.maxPoint().y);
    }
    if (any && std::isfinite(entry.box.minX) && std::isfinite(entry.box.minY) &&
        std::isfinite(entry.box.maxX) && std::isfinite(entry.box.maxY))
        entry.reach = Reach::kBox;
    else if (any)
        entry.reach = Reach::kEverywhere;
}

class BlockIndex {
public:
    explicit BlockIndex(PxDbObjectId blockId) { build(blockId); }

    // Too many changes to follow one by one: building anew costs less.
    bool isWorthKeeping() const { return dirty_.size() <= entries_.size() / 4 + 64; }

    // An entity not met before is new: it comes last in the drawing order.
    void markChanged(PxDbObjectId id) {
        if (!indexOf_.contains(id)) {
            Entry entry;
            entry.id = id;
            entry.position = nextPosition_++;
            indexOf_[id] = entries_.size();
            entries_.push_back(entry);
        }
        dirty_.insert(id);
        shownExtents_.reset();
    }

    std::vector<PxDbObjectId> near(const VstlPlanBox& box) {
        update();
        std::vector<std::size_t> found;
        auto consider = [&](std::size_t index) {
            const Entry& entry = entries_[index];
            if (entry.reach == Reach::kEverywhere ||
                (entry.reach == Reach::kBox && entry.box.overlaps(box)))
                found.push_back(index);
        };
        const auto [low, high] = cellRange(box);
        const double cells = static_cast<double>(high.first - low.first + 1) *
                             static_cast<double>(high.second - low.second + 1);
        if (cells > static_cast<double>(entries_.size())) {
            for (std::size_t i = 0; i < entries_.size(); ++i)
                consider(i);
        } else {
            for (std::int64_t x = low.first; x <= high.first; ++x)
                for (std::int64_t y = low.second; y <= high.second; ++y)
                    if (auto cell = cells_.find(key(x, y)); cell != cells_.end())
                        for (std::size_t index : cell->second)
                            consider(index);
            for (std::size_t index : apart_)
                consider(index);
        }
        std::sort(found.begin(), found.end(), [this](std::size_t a, std::size_t b) {
            return entries_[a].position < entries_[b].position;
        });
        found.erase(std::unique(found.begin(), found.end()), found.end());
        std::vector<PxDbObjectId> ids;
        ids.reserve(found.size());
        for (std::size_t index : found)
            ids.push_back(entries_[index].id);
        return ids;
    }

    PxGeBoundBlock3d shownExtents() {
        update();
        if (!shownExtents_) {
            PxGeBoundBlock3d box;
            for (const Entry& entry : entries_)
                if (entry.shown && !entry.extents.isEmpty())
                    box.extend(entry.extents);
            shownExtents_ = box;
        }
        return *shownExtents_;
    }

private:
    using Cell = std::pair<std::int64_t, std::int64_t>;

    void build(PxDbObjectId blockId) {
        PxDbBlockTableRecord* block = nullptr;
        if (pxdbOpenObject(block, blockId, PxDb::kForRead) != Vstl::eOk)
            return;
        PxDbBlockTableRecordIterator* iterator = nullptr;
        if (block->newIterator(iterator) == Vstl::eOk) {
            std::unique_ptr<PxDbBlockTableRecordIterator> owner(iterator);
            for (; !iterator->done(); iterator->step()) {
                Entry entry;
                if (iterator->getEntityId(entry.id) != Vstl::eOk)
                    continue;
                entry.position = nextPosition_++;
                measure(entry);
                indexOf_[entry.id] = entries_.size();
                entries_.push_back(entry);
            }
        }
        block->close();
        chooseGrid();
        for (std::size_t i = 0; i < entries_.size(); ++i)
            place(i);
    }

    // A cell size that gives about kEntriesPerCell entities per cell over the drawn area.
    void chooseGrid() {
        bool any = false;
        VstlPlanBox all;
        std::size_t bounded = 0;
        for (const Entry& entry : entries_) {
            if (entry.reach != Reach::kBox)
                continue;
            ++bounded;
            if (!any)
                all = entry.box, any = true;
            all.minX = std::min(all.minX, entry.box.minX),
            all.maxX = std::max(all.maxX, entry.box.maxX);
            all.minY = std::min(all.minY, entry.box.minY),
            all.maxY = std::max(all.maxY, entry.box.maxY);
        }
        originX_ = any ? all.minX : 0.0;
        originY_ = any ? all.minY : 0.0;
        const double width = any ? all.maxX - all.minX : 0.0;
        const double height = any ? all.maxY - all.minY : 0.0;
        const double cellsWanted = std::max(1.0, static_cast<double>(bounded) / kEntriesPerCell);
        cellSize_ = std::max(
            {std::sqrt(width * height / cellsWanted), std::max(width, height) / cellsWanted, 1e-9});
        if (!std::isfinite(cellSize_))
            cellSize_ = 1.0;
    }

    std::int64_t cellOf(double value, double origin) const {
        const double cell = std::floor((value - origin) / cellSize_);
        return static_cast<std::int64_t>(std::clamp(cell, -double(kCellLimit), double(kCellLimit)));
    }
    std::pair<Cell, Cell> cellRange(const VstlPlanBox& box) const {
        return {{cellOf(box.minX, originX_), cellOf(box.minY, originY_)},
                {cellOf(box.maxX, originX_), cellOf(box.maxY, originY_)}};
    }
    static std::uint64_t key(std::int64_t x, std::int64_t y) {
        return static_cast<std::uint64_t>(x + kCellLimit) << 32 |
               static_cast<std::uint64_t>(y + kCellLimit);
    }

    void place(std::size_t index) {
        Entry& entry = entries_[index];
        entry.large = false;
        if (entry.reach == Reach::kNothing)
            return;
        const auto [low, high] = cellRange(entry.box);
        const double cells = static_cast<double>(high.first - low.first + 1) *
                             static_cast<double>(high.second - low.second + 1);
        if (entry.reach == Reach::kEverywhere || cells > kMaxCellsPerEntry) {
            entry.large = true;
            apart_.push_back(index);
            return;
        }
        for (std::int64_t x = low.first; x <= high.first; ++x)
            for (std::int64_t y = low.second; y <= high.second; ++y)
                cells_[key(x, y)].push_back(index);
    }

    void unplace(std::size_t index) {
        const Entry& entry = entries_[index];
        auto drop = [index](std::vector<std::size_t>& list) {
            list.erase(std::remove(list.begin(), list.end(), index), list.end());
        };
        if (entry.reach == Reach::kNothing)
            return;
        if (entry.large) {
            drop(apart_);
            return;
        }
        const auto [low, high] = cellRange(entry.box);
        for (std::int64_t x = low.first; x <= high.first; ++x)
            for (std::int64_t y = low.second; y <= high.second; ++y)
                if (auto cell = cells_.find(key(x, y)); cell != cells_.end())
                    drop(cell->second);
    }

    // Draws the changed entities again.
    void update() {
        for (PxDbObjectId id : dirty_) {
            const std::size_t index = indexOf_.at(id);
            unplace(index);
            measure(entries_[index]);
            place(index);
        }
        dirty_.clear();
    }

    std::vector<Entry> entries_;
    std::unordered_map<PxDbObjectId, std::size_t> indexOf_;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells_;
    std::vector<std::size_t> apart_;
    std::unordered_set<PxDbObjectId> dirty_;
    std::uint64_t nextPosition_ = 0;
    double originX_ = 0, originY_ = 0, cellSize_ = 1;
    // The box of the shown entities, once asked for and until the next change.
    std::optional<PxGeBoundBlock3d> shownExtents_;
};

// The indexes of one database's blocks and the reactor that keeps them current.
class DatabaseIndexes : public PxDbDatabaseReactor {
public:
    explicit DatabaseIndexes(PxDbDatabase* database) : database_(database) {
        database_->addReactor(this);
    }
    ~DatabaseIndexes() override {
        if (database_ != nullptr)
            database_->removeReactor(this);
    }

    BlockIndex& of(PxDbObjectId blockId) {
        std::unique_ptr<BlockIndex>& index = blocks_[blockId];
        if (index == nullptr)
            index = std::make_unique<BlockIndex>(blockId);
        return *index;
    }
    bool isGone() const { return database_ == nullptr; }

    void objectAppended(const PxDbDatabase*, const PxDbObject* object) override { changed(object); }
    void objectOpenedForModify(const PxDbDatabase*, const PxDbObject* object) override {
        changed(object);
    }
    void objectModified(const PxDbDatabase*, const PxDbObject* object) override { changed(object); }
    void objectErased(const PxDbDatabase*, const PxDbObject* object, bool) override {
        changed(object);
    }
    // The drawing order itself changed.
    void objectUnAppended(const PxDbDatabase*, const PxDbObject*) override { blocks_.clear(); }
    void objectReAppended(const PxDbDatabase*, const PxDbObject*) override { blocks_.clear(); }
    void headerSysVarChanged(const PxDbDatabase*, const char*, bool) override { blocks_.clear(); }
    void goodbye(const PxDbDatabase*) override {
        blocks_.clear();
        database_ = nullptr;
    }

private:
    // An entity changes what its own block draws and, through block references, what other
    // blocks draw; a block's record only those others; anything else may change them all.
    void changed(const PxDbObject* object) {
        if (blocks_.empty())
            return;
        PxDbObjectId keep;
        if (const auto* entity = PxDbEntity::cast(object)) {
            keep = entity->blockId();
            if (auto own = blocks_.find(keep); own != blocks_.end()) {
                own->second->markChanged(object->objectId());
                if (!own->second->isWorthKeeping())
                    blocks_.erase(own);
            }
        } else if (PxDbBlockTableRecord::cast(object) != nullptr) {
            keep = object->objectId();
        }
        for (auto it = blocks_.begin(); it != blocks_.end();)
            it = it->first == keep ? std::next(it) : blocks_.erase(it);
    }

    PxDbDatabase* database_;
    std::map<PxDbObjectId, std::unique_ptr<BlockIndex>> blocks_;
};

std::map<const PxDbDatabase*, std::unique_ptr<DatabaseIndexes>>& allIndexes() {
    static std::map<const PxDbDatabase*, std::unique_ptr<DatabaseIndexes>> indexes;
    return indexes;
}

} // namespace

VstlPlanBox VstlPlanBox::around(const std::vector<PxGePoint2d>& points) {
    VstlPlanBox box;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const PxGePoint2d& p = points[i];
        if (i == 0) {
            box = {p.x, p.y, p.x, p.y};
            continue;
        }
        box.minX = std::min(box.minX, p.x), box.maxX = std::max(box.maxX, p.x);
        box.minY = std::min(box.minY, p.y), box.maxY = std::max(box.maxY, p.y);
    }
    return box;
}

namespace {

// The index of a block; null for an id of no database.
BlockIndex* indexOf(PxDbObjectId blockId) {
    PxDbDatabase* database = blockId.database();
    if (database == nullptr)
        return nullptr;
    auto& indexes = allIndexes();
    // Drawings that have gone since the last question.
    for (auto it = indexes.begin(); it != indexes.end();)
        it = it->second->isGone() ? indexes.erase(it) : std::next(it);
    std::unique_ptr<DatabaseIndexes>& ofDatabase = indexes[database];
    if (ofDatabase == nullptr)
        ofDatabase = std::make_unique<DatabaseIndexes>(database);
    return &ofDatabase->of(blockId);
}

} // namespace

std::vector<PxDbObjectId> vstlEntitiesNear(PxDbObjectId blockId, const VstlPlanBox& box) {
    BlockIndex* index = indexOf(blockId);
    return index != nullptr ? index->near(box) : std::vector<PxDbObjectId>{};
}

PxGeBoundBlock3d vstlShownExtents(PxDbObjectId blockId) {
    BlockIndex* index = indexOf(blockId);
    return index != nullptr ? index->shownExtents() : PxGeBoundBlock3d();
}

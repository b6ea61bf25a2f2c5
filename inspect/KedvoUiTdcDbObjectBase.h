// The base of the pages that browse database objects: the object shown, its rows class
// section by class section down its class chain, the object buttons and the context menu.
#pragma once

#include "CTreeCtrl.h"
#include "PxDbObjectId.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "inspect/KedvoLiveRefresh.h"
#include "inspect/KedvoUiTdcRxObjectBase.h"

#include <memory>

// Forward declarations are enough because the class below uses these types only through pointers
// and references. A source file that narrows a pointer to one of them, or calls its methods, has
// to include the full header of that type.
class PxDb2LineAngularDimension;
class PxDb2dPolyline;
class PxDb2dVertex;
class PxDb3PointAngularDimension;
class PxDb3dPolyline;
class PxDb3dPolylineVertex;
class PxDb3dSolid;
class PxDbAbstractViewTableRecord;
class PxDbAlignedDimension;
class PxDbArc;
class PxDbAttribute;
class PxDbAttributeDefinition;
class PxDbBlockBegin;
class PxDbBlockEnd;
class PxDbBlockReference;
class PxDbBlockTableRecord;
class PxDbBody;
class PxDbCircle;
class PxDbCurve;
class PxDbDiametricDimension;
class PxDbDictionary;
class PxDbDictionaryWithDefault;
class PxDbDimStyleTableRecord;
class PxDbDimension;
class PxDbEllipse;
class PxDbEntity;
class PxDbFace;
class PxDbFaceRecord;
class PxDbFcf;
class PxDbFilter;
class PxDbFrame;
class PxDbGroup;
class PxDbHatch;
class PxDbImage;
class PxDbIndex;
class PxDbLayerFilter;
class PxDbLayerTableRecord;
class PxDbLayout;
class PxDbLeader;
class PxDbLine;
class PxDbLinetypeTableRecord;
class PxDbLongTransaction;
class PxDbMInsertBlock;
class PxDbMText;
class PxDbMline;
class PxDbMlineStyle;
class PxDbObject;
class PxDbOle2Frame;
class PxDbOleFrame;
class PxDbOrdinateDimension;
class PxDbPlaceHolder;
class PxDbPlotSettings;
class PxDbPoint;
class PxDbPolyFaceMesh;
class PxDbPolyFaceMeshVertex;
class PxDbPolygonMesh;
class PxDbPolygonMeshVertex;
class PxDbPolyline;
class PxDbProxyEntity;
class PxDbProxyObject;
class PxDbRadialDimension;
class PxDbRay;
class PxDbRegAppTableRecord;
class PxDbRegion;
class PxDbRotatedDimension;
class PxDbSequenceEnd;
class PxDbShape;
class PxDbSolid;
class PxDbSpatialFilter;
class PxDbSpline;
class PxDbSymbolTable;
class PxDbSymbolTableRecord;
class PxDbText;
class PxDbTextStyleTableRecord;
class PxDbTrace;
class PxDbUCSTableRecord;
class PxDbVertex;
class PxDbViewTableRecord;
class PxDbViewport;
class PxDbViewportTableRecord;
class PxDbXline;
class PxDbXrecord;
class PxGeCurve2d;
class PxGeEllipArc2d;
class PxGeSplineEnt2d;

class KedvoUiTdcDbObjectBase : public KedvoUiTdcRxObjectBase {
public:
    KedvoUiTdcDbObjectBase();
    ~KedvoUiTdcDbObjectBase() override;

    // The PxDbObject section, then one section per level of the object's class chain.
    void showObjectProperties(PxDbObject* object);
    // Enables the object buttons for the object (all disabled without one).
    void updateObjectButtons(CWnd* page, PxDbObject* object);
    // Makes id the current object (none for a null id) and shows it on this page: its
    // sections in list, the object buttons and the erased mark.
    void showObjectOfId(PxDbObjectId id, CListCtrl& list);
    // Fills list with the rows of the current object and keeps them current from now on:
    // when the object is modified, erased or un-erased, the page shows it again with the rows
    // that changed marked.
    void followShownObject(CListCtrl& list);

    // The rows of the object of id as an object page shows them, its erased state among the
    // PxDbObject rows; none when the object cannot be opened.
    static KedvoPageRows rowsOfObject(PxDbObjectId id);

    PxDbObjectId currentId() const { return currentObjectId; }

    // History and find: the objects the page lists; selecting one of them as if the user had
    // chosen it (false when it is not listed); showing any object with no item chosen (false
    // on a page that shows only its own objects).
    virtual void collectListedIds(PxDbObjectIdArray& ids) const;
    virtual bool selectListedObject(PxDbObjectId id);
    virtual bool showUnlistedObject(PxDbObjectId id);
    // Coming on view visits the object the page shows.
    void OnTabActivation(BOOL active) override;

    // Object sections.
    void addClassSection(PxDbDictionary* dictionary);
    // Reached from the PxDbDictionary section, not directly from addObjectChain.
    void addClassSection(PxDbDictionaryWithDefault* dictionary);
    void addClassSection(PxDbFilter* filter);
    // A filter gets at most one of the two narrower filter sections declared here.
    void addClassSection(PxDbLayerFilter* filter);
    void addClassSection(PxDbSpatialFilter* filter);
    void addClassSection(PxDbGroup* group);
    void addClassSection(PxDbIndex* index);
    void addClassSection(PxDbLongTransaction* transaction);
    void addClassSection(PxDbMlineStyle* style);
    void addClassSection(PxDbPlaceHolder* placeHolder);
    void addClassSection(PxDbPlotSettings* settings);
    void addClassSection(PxDbLayout* layout);
    void addClassSection(PxDbProxyObject* proxy);
    void addClassSection(PxDbSymbolTable* table);
    // Adds the rows shared by symbol table records, then leaves the choice of the narrower section
    // to addRecordChain.
    void addClassSection(PxDbSymbolTableRecord* record);
    void addClassSection(PxDbXrecord* xrecord);
    // Symbol table record sections.
    void addClassSection(PxDbAbstractViewTableRecord* record);
    void addClassSection(PxDbViewTableRecord* record);
    void addClassSection(PxDbViewportTableRecord* record);
    void addClassSection(PxDbBlockTableRecord* block);
    void addClassSection(PxDbDimStyleTableRecord* style);
    void addClassSection(PxDbLayerTableRecord* layer);
    void addClassSection(PxDbLinetypeTableRecord* linetype);
    void addClassSection(PxDbRegAppTableRecord* regApp);
    void addClassSection(PxDbTextStyleTableRecord* style);
    void addClassSection(PxDbUCSTableRecord* ucs);
    // Entity sections.
    void addClassSection(PxDbEntity* entity);
    void addClassSection(PxDb3dSolid* solid);
    void addClassSection(PxDbBlockBegin* begin);
    void addClassSection(PxDbBlockEnd* end);
    void addClassSection(PxDbBlockReference* reference);
    void addClassSection(PxDbSequenceEnd* end);
    void addClassSection(PxDbDimension* dimension);
    void addClassSection(PxDbAlignedDimension* dimension);
    void addClassSection(PxDb3PointAngularDimension* dimension);
    void addClassSection(PxDb2LineAngularDimension* dimension);
    void addClassSection(PxDbDiametricDimension* dimension);
    void addClassSection(PxDbRadialDimension* dimension);
    void addClassSection(PxDbRotatedDimension* dimension);
    void addClassSection(PxDbOrdinateDimension* dimension);
    void addClassSection(PxDbMInsertBlock* insert);
    void addClassSection(PxDbCurve* curve);
    void addClassSection(PxDb2dPolyline* polyline);
    void addClassSection(PxDb3dPolyline* polyline);
    void addClassSection(PxDbPolyline* polyline);
    void addClassSection(PxDbArc* arc);
    void addClassSection(PxDbCircle* circle);
    void addClassSection(PxDbEllipse* ellipse);
    void addClassSection(PxDbLeader* leader);
    void addClassSection(PxDbLine* line);
    void addClassSection(PxDbRay* ray);
    void addClassSection(PxDbSpline* spline);
    void addClassSection(PxDbXline* xline);
    void addClassSection(PxDbFace* face);
    void addClassSection(PxDbMText* mtext);
    void addClassSection(PxDbPoint* point);
    void addClassSection(PxDbProxyEntity* proxy);
    void addClassSection(PxDbShape* shape);
    void addClassSection(PxDbSolid* solid);
    void addClassSection(PxDbTrace* trace);
    void addClassSection(PxDbText* text);
    void addClassSection(PxDbAttribute* attribute);
    void addClassSection(PxDbAttributeDefinition* definition);
    void addClassSection(PxDbVertex* vertex);
    void addClassSection(PxDb2dVertex* vertex);
    void addClassSection(PxDb3dPolylineVertex* vertex);
    void addClassSection(PxDbViewport* viewport);
    void addClassSection(PxDbBody* body);
    void addClassSection(PxDbHatch* hatch);
    void addClassSection(PxDbRegion* region);
    // The face record, mesh, mesh vertex and multiline sections read through the given pointer
    // without a null test, so the caller passes an object that is non-null and open for read.
    void addClassSection(PxDbFaceRecord* record);
    void addClassSection(PxDbPolyFaceMesh* mesh);
    void addClassSection(PxDbPolygonMesh* mesh);
    void addClassSection(PxDbPolyFaceMeshVertex* vertex);
    void addClassSection(PxDbPolygonMeshVertex* vertex);
    void addClassSection(PxDbMline* mline);
    void addClassSection(PxDbFcf* frame);
    void addClassSection(PxDbFrame* frame);
    void addClassSection(PxDbOleFrame* frame);
    void addClassSection(PxDbOle2Frame* frame);
    void addClassSection(PxDbImage* image);

    // Object buttons.
    virtual void showDxf();
    virtual void showExtensionDictionary();
    virtual void showReactors();
    virtual void showXdata();
    virtual void showDatabase();
    virtual void showDocument();
    virtual void showReferences();
    // The objects that refer to the current one, from the database's reverse-reference index.
    virtual void showReferencedBy();
    virtual bool collectReferences(PxDbObjectIdArray& hardPointers, PxDbObjectIdArray& softPointers,
                                   PxDbObjectIdArray& hardOwnership,
                                   PxDbObjectIdArray& softOwnership);

    // Context menu items beside the rows' own: a command run from the page, Compare, and the
    // object's references saved as JSON.
    void runCommand();
    void compare();
    void saveReferencesJson();

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    // The current object's rows, buttons and erased mark, not yet in the list.
    void loadCurrentObject();
    // Shows the current object again after it changed, marking the rows that changed.
    void refreshShownObject(const KedvoObjectChanges& changes);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    void showContextMenu(CPoint screenPoint);
    afx_msg void OnShowDxf() { showDxf(); }
    afx_msg void OnShowExtensionDictionary() { showExtensionDictionary(); }
    afx_msg void OnShowReactors() { showReactors(); }
    afx_msg void OnShowXdata() { showXdata(); }
    afx_msg void OnShowDatabase() { showDatabase(); }
    afx_msg void OnShowDocument() { showDocument(); }
    afx_msg void OnShowReferences() { showReferences(); }
    afx_msg void OnShowReferencedBy() { showReferencedBy(); }

    // Tells the browser that the page shows the current object.
    void noteObjectShown();
    // The item of a tree whose data is the index in ids of the object; null when none is.
    static HTREEITEM findTreeItem(const CTreeCtrl& tree, const PxDbObjectIdArray& ids,
                                  PxDbObjectId id);
    // Selects the tree's item of the object; its selection notice shows it.
    static bool selectTreeObject(CTreeCtrl& tree, const PxDbObjectIdArray& ids, PxDbObjectId id);
    // Opens the current object for read, erased ones too; a failure is shown in a box.
    PxDbObject* openCurrentForButton();
    // "Add To Set" and "Delete From Set" of the context menu.
    void changeCloneSet(bool add);
    void addOwnerRow(PxDbObject* object);
    void addBirthVersionRows(PxDbObject* object);
    void addObjectChain(PxDbObject* object);
    void addEntityChain(PxDbEntity* entity);
    void addCurveChain(PxDbCurve* curve);
    void addPlainEntityChain(PxDbEntity* entity);
    void addLaterEntityChain(PxDbEntity* entity);
    void addRecordChain(PxDbSymbolTableRecord* record);
    void addOrthoViewRows(const char* flagField, const char* viewField, bool orthographic,
                          int view);
    void addDashRows(PxDbLinetypeTableRecord* linetype, int dash);
    void addFontRows(PxDbTextStyleTableRecord* style);
    // The corners of a solid or trace, then its thickness and normal.
    template <typename Quad> void addQuadRows(Quad* quad);
    // The rows an attribute and an attribute definition share.
    template <typename Attribute> void addAttributeRows(Attribute* attribute);
    void addViewportSnapRows(PxDbViewport* viewport);
    void addViewportPlotRows(PxDbViewport* viewport);
    void addViewportUcsRows(PxDbViewport* viewport);
    void addFrozenLayerRows(PxDbViewport* viewport);
    void addHatchLoopRows(PxDbHatch* hatch, int loop);
    // The rows of one 2D curve of a hatch boundary, by the kind of curve.
    void addCurveRows(const PxGeCurve2d* curve);
    void addEllipseRows(const PxGeEllipArc2d* ellipse);
    void addSplineRows(const PxGeSplineEnt2d* spline);
    // A point row whose field is the format filled with the number.
    void addNumberedPointRow(const char* format, int number, const PxGePoint3d& point);
    void addPolylineSegmentRows(PxDbPolyline* polyline, unsigned int segment);
    // A row whose value is the class and handle of the object the id names, or the status.
    void addObjectIdRow(const char* field, PxDbObjectId id);
    // The "References" section of a proxy: a row per id it keeps (none without ids).
    void addProxyReferencesSection(const PxDbObjectIdArray& ids);
    void addSymbolNameRow(const char* field, PxDbObjectId id);
    void addBoolRow(const char* field, bool value);
    void addIntRow(const char* field, int value);
    void addPointRow(const char* field, const PxGePoint3d& point);
    void addPointRow(const char* field, const PxGeVector3d& vector);
    void addPoint2dRow(const char* field, const PxGePoint2d& point);
    void addDistanceRow(const char* field, double value);
    void addAngleRow(const char* field, double angle);

    // Names the object that the buttons and the context menu act on; null means there is none. It
    // is an id and not a pointer, so no object has to stay open between clicks and each button
    // action opens it afresh.
    PxDbObjectId currentObjectId;

    // The page's rows as a JSON object: the object, its erased state and its sections.
    std::string pageJson() const override;

private:
    std::string referencesJson();

    std::unique_ptr<KedvoLiveRefresh> m_liveRefresh;
    // The snapshot Compare compares with: the object and its rows when it was taken.
    PxDbObjectId m_snapshotId;
    KedvoPageRows m_snapshotRows;

    DECLARE_MESSAGE_MAP()
};

// The base of the pages that browse database objects: the object shown, its rows class
// section by class section down its class chain, the object buttons and the context menu.
#pragma once

#include "PxDbObjectId.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "inspect/KedvoUiTdcRxObjectBase.h"

class PxDb2LineAngularDimension;
class PxDb2dPolyline;
class PxDb3PointAngularDimension;
class PxDb3dSolid;
class PxDb3dPolyline;
class PxDbAlignedDimension;
class PxDbArc;
class PxDbBlockReference;
class PxDbBlockBegin;
class PxDbBlockEnd;
class PxDbCircle;
class PxDbCurve;
class PxDbDiametricDimension;
class PxDbDictionary;
class PxDbDictionaryWithDefault;
class PxDbDimension;
class PxDbEllipse;
class PxDbEntity;
class PxDbFilter;
class PxDbGroup;
class PxDbIndex;
class PxDbLayerFilter;
class PxDbLeader;
class PxDbLine;
class PxDbMInsertBlock;
class PxDbLayout;
class PxDbLongTransaction;
class PxDbMlineStyle;
class PxDbObject;
class PxDbOrdinateDimension;
class PxDbPlaceHolder;
class PxDbPlotSettings;
class PxDbPolyline;
class PxDbProxyObject;
class PxDbRadialDimension;
class PxDbRay;
class PxDbRotatedDimension;
class PxDbSequenceEnd;
class PxDbSpatialFilter;
class PxDbSpline;
class PxDbSymbolTable;
class PxDbSymbolTableRecord;
class PxDbXline;
class PxDbXrecord;

class KedvoUiTdcDbObjectBase : public KedvoUiTdcRxObjectBase {
public:
    KedvoUiTdcDbObjectBase();

    // The PxDbObject section, then one section per level of the object's class chain.
    void showObjectProperties(PxDbObject* object);
    // Enables the object buttons for the object (all disabled without one).
    void updateObjectButtons(CWnd* page, PxDbObject* object);

    PxDbObjectId currentId() const { return currentObjectId; }

    // Object sections.
    void addClassSection(PxDbDictionary* dictionary);
    void addClassSection(PxDbDictionaryWithDefault* dictionary);
    void addClassSection(PxDbFilter* filter);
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
    void addClassSection(PxDbSymbolTableRecord* record);
    void addClassSection(PxDbXrecord* xrecord);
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

    // Object buttons.
    virtual void showDxf();
    virtual void showExtensionDictionary();
    virtual void showReactors();
    virtual void showXdata();
    virtual void showDatabase();
    virtual void showDocument();
    virtual void showReferences();
    virtual bool collectReferences(PxDbObjectIdArray& hardPointers, PxDbObjectIdArray& softPointers,
                                   PxDbObjectIdArray& hardOwnership,
                                   PxDbObjectIdArray& softOwnership);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg void OnShowDxf() { showDxf(); }
    afx_msg void OnShowExtensionDictionary() { showExtensionDictionary(); }
    afx_msg void OnShowReactors() { showReactors(); }
    afx_msg void OnShowXdata() { showXdata(); }
    afx_msg void OnShowDatabase() { showDatabase(); }
    afx_msg void OnShowDocument() { showDocument(); }
    afx_msg void OnShowReferences() { showReferences(); }

    // Opens the current object for read, erased ones too; a failure is shown in a box.
    PxDbObject* openCurrentForButton();
    void addOwnerRow(PxDbObject* object);
    void addBirthVersionRows(PxDbObject* object);
    void addObjectChain(PxDbObject* object);
    void addEntityChain(PxDbEntity* entity);
    void addCurveChain(PxDbCurve* curve);
    void addPolylineSegmentRows(PxDbPolyline* polyline, unsigned int segment);
    // A row whose value is the class and handle of the object the id names, or the status.
    void addObjectIdRow(const char* field, PxDbObjectId id);
    void addSymbolNameRow(const char* field, PxDbObjectId id);
    void addBoolRow(const char* field, bool value);
    void addIntRow(const char* field, int value);
    void addPointRow(const char* field, const PxGePoint3d& point);
    void addPointRow(const char* field, const PxGeVector3d& vector);
    void addDistanceRow(const char* field, double value);
    void addAngleRow(const char* field, double angle);

    PxDbObjectId currentObjectId;

    DECLARE_MESSAGE_MAP()
};

// The header variables of a database: type, getter, setter, name, default, validity check
// of a new value v. PxDbDatabase declares one accessor pair per line; setting a variable
// notifies the database reactors before and after.
#pragma once

// Lists the drawing's settings once, as rows that a caller turns into code by passing its own
// macro as X, so one list can yield members, accessors or lookups that stay in step. The list
// produces nothing until it is expanded. The value types must be declared wherever an expansion
// uses them. Code that uses the check column needs the candidate value in scope under the exact
// name v, with helpers such as isRecordIn, isEntryOf, isUnitVector and layerTableId reachable,
// which suits a setter inside the database class. Because rows expand in the order written,
// reordering them reorders whatever is generated from them.
#define PXDB_HEADER_VARIABLES(X)                                                                   \
    X(double, angbase, setAngbase, "ANGBASE", 0.0, (true))                                         \
    X(bool, angdir, setAngdir, "ANGDIR", false, (true))                                            \
    X(bool, attdia, setAttdia, "ATTDIA", false, (true))                                            \
    X(std::int16_t, attmode, setAttmode, "ATTMODE", 1, (v >= 0 && v <= 2))                         \
    X(bool, attreq, setAttreq, "ATTREQ", true, (true))                                             \
    X(std::int16_t, aunits, setAunits, "AUNITS", 0, (v >= 0 && v <= 4))                            \
    X(std::int16_t, auprec, setAuprec, "AUPREC", 0, (v >= 0 && v <= 8))                            \
    X(bool, blipmode, setBlipmode, "BLIPMODE", false, (true))                                      \
    X(PxCmColor, cecolor, setCecolor, "CECOLOR", PxCmColor(), (true))                              \
    X(PxDb::LineWeight, celweight, setCelweight, "CELWEIGHT", PxDb::kLnWtByLayer,                  \
      (PxDb::isValidLineWeight(v)))                                                                \
    X(PxDbObjectId, clayer, setClayer, "CLAYER", PxDbObjectId::kNull,                              \
      (isRecordIn(v, layerTableId())))                                                             \
    X(PxDbObjectId, celtype, setCeltype, "CELTYPE", PxDbObjectId::kNull,                           \
      (isRecordIn(v, linetypeTableId())))                                                          \
    X(double, celtscale, setCeltscale, "CELTSCALE", 1.0, (v > 0.0))                                \
    X(double, chamfera, setChamfera, "CHAMFERA", 0.0, (v >= 0.0))                                  \
    X(double, chamferb, setChamferb, "CHAMFERB", 0.0, (v >= 0.0))                                  \
    X(double, chamferc, setChamferc, "CHAMFERC", 0.0, (v >= 0.0))                                  \
    X(double, chamferd, setChamferd, "CHAMFERD", 0.0, (v >= 0.0))                                  \
    X(PxDbObjectId, cmlstyleID, setCmlstyleID, "CMLSTYLE", PxDbObjectId::kNull,                    \
      (isEntryOf(v, mLStyleDictionaryId())))                                                       \
    X(std::int16_t, cmljust, setCmljust, "CMLJUST", 0, (v >= 0 && v <= 2))                         \
    X(double, cmlscale, setCmlscale, "CMLSCALE", 1.0, (true))                                      \
    X(std::int16_t, coords, setCoords, "COORDS", 1, (v >= 0 && v <= 2))                            \
    X(bool, dimaso, setDimaso, "DIMASO", true, (true))                                             \
    X(bool, dimsho, setDimsho, "DIMSHO", true, (true))                                             \
    X(PxDbObjectId, dimstyle, setDimstyle, "DIMSTYLE", PxDbObjectId::kNull,                        \
      (isRecordIn(v, dimStyleTableId())))                                                          \
    X(bool, dispSilh, setDispSilh, "DISPSILH", false, (true))                                      \
    X(bool, delUsedObj, setDelUsedObj, "DELOBJ", true, (true))                                     \
    X(std::int16_t, dragmode, setDragmode, "DRAGMODE", 2, (v >= 0 && v <= 2))                      \
    X(double, elevation, setElevation, "ELEVATION", 0.0, (true))                                   \
    X(std::int16_t, endCaps, setEndCaps, "ENDCAPS", 0, (v >= 0 && v <= 3))                         \
    X(PxGePoint3d, extmin, setExtmin, "EXTMIN", PxGePoint3d(1e20, 1e20, 1e20), (true))             \
    X(PxGePoint3d, extmax, setExtmax, "EXTMAX", PxGePoint3d(-1e20, -1e20, -1e20), (true))          \
    X(double, facetres, setFacetres, "FACETRES", 0.5, (v >= 0.01 && v <= 10.0))                    \
    X(bool, fillmode, setFillmode, "FILLMODE", true, (true))                                       \
    X(double, filletrad, setFilletrad, "FILLETRAD", 0.0, (v >= 0.0))                               \
    X(PxGePoint3d, insbase, setInsbase, "INSBASE", PxGePoint3d::kOrigin, (true))                   \
    X(std::int16_t, insunits, setInsunits, "INSUNITS", 1, (v >= 0 && v <= 20))                     \
    X(std::int16_t, isolines, setIsolines, "ISOLINES", 4, (v >= 0 && v <= 2047))                   \
    X(std::int16_t, joinStyle, setJoinStyle, "JOINSTYLE", 0, (v >= 0 && v <= 3))                   \
    X(double, ltscale, setLtscale, "LTSCALE", 1.0, (v > 0.0))                                      \
    X(bool, limcheck, setLimcheck, "LIMCHECK", false, (true))                                      \
    X(PxGePoint2d, limmin, setLimmin, "LIMMIN", PxGePoint2d(0.0, 0.0), (true))                     \
    X(PxGePoint2d, limmax, setLimmax, "LIMMAX", PxGePoint2d(12.0, 9.0), (true))                    \
    X(bool, lineWeightDisplay, setLineWeightDisplay, "LWDISPLAY", false, (true))                   \
    X(std::int16_t, lunits, setLunits, "LUNITS", 2, (v >= 1 && v <= 5))                            \
    X(std::int16_t, luprec, setLuprec, "LUPREC", 4, (v >= 0 && v <= 8))                            \
    X(std::int16_t, maxactvp, setMaxactvp, "MAXACTVP", 64, (v >= 2 && v <= 64))                    \
    X(PxDb::MeasurementValue, measurement, setMeasurement, "MEASUREMENT", PxDb::kEnglish,          \
      (v == PxDb::kEnglish || v == PxDb::kMetric))                                                 \
    X(bool, mirrtext, setMirrtext, "MIRRTEXT", false, (true))                                      \
    X(bool, oleStartUp, setOleStartUp, "OLESTARTUP", false, (true))                                \
    X(bool, orthomode, setOrthomode, "ORTHOMODE", false, (true))                                   \
    X(std::int16_t, pdmode, setPdmode, "PDMODE", 0, (isValidPointMode(v)))                         \
    X(double, pdsize, setPdsize, "PDSIZE", 0.0, (true))                                            \
    X(PxGePoint3d, pextmin, setPextmin, "PEXTMIN", PxGePoint3d(1e20, 1e20, 1e20), (true))          \
    X(PxGePoint3d, pextmax, setPextmax, "PEXTMAX", PxGePoint3d(-1e20, -1e20, -1e20), (true))       \
    X(double, pelevation, setPelevation, "PELEVATION", 0.0, (true))                                \
    X(std::int16_t, pickstyle, setPickstyle, "PICKSTYLE", 1, (v >= 0 && v <= 3))                   \
    X(PxGePoint3d, pinsbase, setPinsbase, "PINSBASE", PxGePoint3d::kOrigin, (true))                \
    X(bool, plimcheck, setPlimcheck, "PLIMCHECK", false, (true))                                   \
    X(PxGePoint2d, plimmin, setPlimmin, "PLIMMIN", PxGePoint2d(0.0, 0.0), (true))                  \
    X(PxGePoint2d, plimmax, setPlimmax, "PLIMMAX", PxGePoint2d(12.0, 9.0), (true))                 \
    X(bool, plineEllipse, setPlineEllipse, "PELLIPSE", false, (true))                              \
    X(bool, plinegen, setPlinegen, "PLINEGEN", false, (true))                                      \
    X(double, plinewid, setPlinewid, "PLINEWID", 0.0, (v >= 0.0))                                  \
    X(bool, plotStyleMode, setPlotStyleMode, "PSTYLEMODE", true, (true))                           \
    X(bool, psltscale, setPsltscale, "PSLTSCALE", true, (true))                                    \
    X(PxGePoint3d, pucsorg, setPucsorg, "PUCSORG", PxGePoint3d::kOrigin, (true))                   \
    X(PxGeVector3d, pucsxdir, setPucsxdir, "PUCSXDIR", PxGeVector3d(1.0, 0.0, 0.0),                \
      (isUnitVector(v)))                                                                           \
    X(PxGeVector3d, pucsydir, setPucsydir, "PUCSYDIR", PxGeVector3d(0.0, 1.0, 0.0),                \
      (isUnitVector(v)))                                                                           \
    X(PxDbObjectId, pucsname, setPucsname, "PUCSNAME", PxDbObjectId::kNull,                        \
      (v.isNull() || isRecordIn(v, UCSTableId())))                                                 \
    X(PxDbObjectId, pucsBase, setPucsBase, "PUCSBASE", PxDbObjectId::kNull,                        \
      (v.isNull() || isRecordIn(v, UCSTableId())))                                                 \
    X(bool, qtextmode, setQtextmode, "QTEXTMODE", false, (true))                                   \
    X(bool, regenmode, setRegenmode, "REGENMODE", true, (true))                                    \
    X(std::int16_t, saveproxygraphics, setSaveproxygraphics, "PROXYGRAPHICS", 1,                   \
      (v >= 0 && v <= 1))                                                                          \
    X(std::int16_t, shadedge, setShadedge, "SHADEDGE", 3, (v >= 0 && v <= 3))                      \
    X(std::int16_t, shadedif, setShadedif, "SHADEDIF", 70, (v >= 0 && v <= 100))                   \
    X(bool, skpoly, setSkpoly, "SKPOLY", false, (true))                                            \
    X(double, sketchinc, setSketchinc, "SKETCHINC", 0.1, (true))                                   \
    X(bool, splframe, setSplframe, "SPLFRAME", false, (true))                                      \
    X(std::int16_t, splinetype, setSplinetype, "SPLINETYPE", 6, (v == 5 || v == 6))                \
    X(std::int16_t, splinesegs, setSplinesegs, "SPLINESEGS", 8, (v != 0))                          \
    X(std::int16_t, surfu, setSurfu, "SURFU", 6, (v >= 0 && v <= 200))                             \
    X(std::int16_t, surfv, setSurfv, "SURFV", 6, (v >= 0 && v <= 200))                             \
    X(std::int16_t, surftype, setSurftype, "SURFTYPE", 6, (v == 5 || v == 6 || v == 8))            \
    X(std::int16_t, surftab1, setSurftab1, "SURFTAB1", 6, (v >= 2 && v <= 32766))                  \
    X(std::int16_t, surftab2, setSurftab2, "SURFTAB2", 6, (v >= 2 && v <= 32766))                  \
    X(PxDbDate, tdcreate, setTdcreate, "TDCREATE", PxDbDate(), (v.isValid()))                      \
    X(PxDbDate, tdupdate, setTdupdate, "TDUPDATE", PxDbDate(), (v.isValid()))                      \
    X(PxDbDate, tducreate, setTducreate, "TDUCREATE", PxDbDate(), (v.isValid()))                   \
    X(PxDbDate, tduupdate, setTduupdate, "TDUUPDATE", PxDbDate(), (v.isValid()))                   \
    X(PxDbDate, tdindwg, setTdindwg, "TDINDWG", PxDbDate(), (v.isValid()))                         \
    X(PxDbDate, tdusrtimer, setTdusrtimer, "TDUSRTIMER", PxDbDate(), (v.isValid()))                \
    X(double, textsize, setTextsize, "TEXTSIZE", 0.2, (v > 0.0))                                   \
    X(PxDbObjectId, textstyle, setTextstyle, "TEXTSTYLE", PxDbObjectId::kNull,                     \
      (isRecordIn(v, textStyleTableId())))                                                         \
    X(double, thickness, setThickness, "THICKNESS", 0.0, (true))                                   \
    X(bool, tilemode, setTilemode, "TILEMODE", true, (true))                                       \
    X(std::int16_t, treedepth, setTreedepth, "TREEDEPTH", 3020, (v >= -12000 && v <= 12000))       \
    X(double, tracewid, setTracewid, "TRACEWID", 0.05, (v >= 0.0))                                 \
    X(std::int16_t, tstackalign, setTStackAlign, "TSTACKALIGN", 1, (v >= 0 && v <= 2))             \
    X(std::int16_t, tstacksize, setTStackSize, "TSTACKSIZE", 70, (v >= 25 && v <= 125))            \
    X(PxGePoint3d, ucsorg, setUcsorg, "UCSORG", PxGePoint3d::kOrigin, (true))                      \
    X(PxGeVector3d, ucsxdir, setUcsxdir, "UCSXDIR", PxGeVector3d(1.0, 0.0, 0.0),                   \
      (isUnitVector(v)))                                                                           \
    X(PxGeVector3d, ucsydir, setUcsydir, "UCSYDIR", PxGeVector3d(0.0, 1.0, 0.0),                   \
      (isUnitVector(v)))                                                                           \
    X(PxDbObjectId, ucsname, setUcsname, "UCSNAME", PxDbObjectId::kNull,                           \
      (v.isNull() || isRecordIn(v, UCSTableId())))                                                 \
    X(PxDbObjectId, ucsBase, setUcsBase, "UCSBASE", PxDbObjectId::kNull,                           \
      (v.isNull() || isRecordIn(v, UCSTableId())))                                                 \
    X(std::int16_t, useri1, setUseri1, "USERI1", 0, (true))                                        \
    X(std::int16_t, useri2, setUseri2, "USERI2", 0, (true))                                        \
    X(std::int16_t, useri3, setUseri3, "USERI3", 0, (true))                                        \
    X(std::int16_t, useri4, setUseri4, "USERI4", 0, (true))                                        \
    X(std::int16_t, useri5, setUseri5, "USERI5", 0, (true))                                        \
    X(double, userr1, setUserr1, "USERR1", 0.0, (true))                                            \
    X(double, userr2, setUserr2, "USERR2", 0.0, (true))                                            \
    X(double, userr3, setUserr3, "USERR3", 0.0, (true))                                            \
    X(double, userr4, setUserr4, "USERR4", 0.0, (true))                                            \
    X(double, userr5, setUserr5, "USERR5", 0.0, (true))                                            \
    X(bool, usrtimer, setUsrtimer, "USRTIMER", true, (true))                                       \
    X(bool, visretain, setVisretain, "VISRETAIN", true, (true))                                    \
    X(double, viewportScaleDefault, setViewportScaleDefault, "PSVPSCALE", 1.0, (v > 0.0))          \
    X(bool, worldview, setWorldview, "WORLDVIEW", true, (true))                                    \
    X(bool, xrefEditEnabled, setXrefEditEnabled, "XEDIT", true, (true))

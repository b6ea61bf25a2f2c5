// A dimension style: the dimension variables that shape a dimension.
#pragma once

// Holds a dimension style as one symbol table record whose variables all come from a single field
// table. The class expands that table twice, once for the accessors and once for the private
// members, so type, names and default of a variable stay in step. On top of the stored values sit
// const queries that derive their answer from them: with dimsah at its default of false, both
// arrows take dimblk, and dimblk1 and dimblk2 count once dimsah is true. The four filing overrides
// carry the same state to and from a filer.
class PxDbDxfFiler;

#include "PxDbCmColor.h"
#include "PxDbSymbolTableRecord.h"

#include <cstdint>

// Field table of the dimension variables: type, getter, setter, default.
#define PXDB_DIMSTYLE_FIELDS(X)                                                                    \
    X(std::int16_t, dimadec, setDimadec, 0)                                                        \
    X(bool, dimalt, setDimalt, false)                                                              \
    X(std::int16_t, dimaltd, setDimaltd, 2)                                                        \
    X(double, dimaltf, setDimaltf, 25.4)                                                           \
    X(double, dimaltrnd, setDimaltrnd, 0.0)                                                        \
    X(std::int16_t, dimalttd, setDimalttd, 2)                                                      \
    X(std::int16_t, dimaltu, setDimaltu, 2)                                                        \
    X(std::int16_t, dimalttz, setDimalttz, 0)                                                      \
    X(std::int16_t, dimaltz, setDimaltz, 0)                                                        \
    X(CString, dimapost, setDimapost, CString())                                                   \
    X(double, dimasz, setDimasz, 0.18)                                                             \
    X(std::int16_t, dimaunit, setDimaunit, 0)                                                      \
    X(std::int16_t, dimazin, setDimazin, 0)                                                        \
    X(PxDbObjectId, dimblk, setDimblk, PxDbObjectId::kNull)                                        \
    X(PxDbObjectId, dimblk1, setDimblk1, PxDbObjectId::kNull)                                      \
    X(PxDbObjectId, dimblk2, setDimblk2, PxDbObjectId::kNull)                                      \
    X(double, dimcen, setDimcen, 0.09)                                                             \
    X(PxCmColor, dimclrd, setDimclrd, PxCmColor(PxCmColor::kByBlock))                              \
    X(PxCmColor, dimclre, setDimclre, PxCmColor(PxCmColor::kByBlock))                              \
    X(PxCmColor, dimclrt, setDimclrt, PxCmColor(PxCmColor::kByBlock))                              \
    X(std::int16_t, dimdec, setDimdec, 4)                                                          \
    X(double, dimdle, setDimdle, 0.0)                                                              \
    X(double, dimdli, setDimdli, 0.38)                                                             \
    X(char, dimdsep, setDimdsep, '.')                                                              \
    X(double, dimexe, setDimexe, 0.18)                                                             \
    X(double, dimexo, setDimexo, 0.0625)                                                           \
    X(std::int16_t, dimatfit, setDimatfit, 3)                                                      \
    X(std::int16_t, dimfrac, setDimfrac, 0)                                                        \
    X(double, dimgap, setDimgap, 0.09)                                                             \
    X(std::int16_t, dimjust, setDimjust, 0)                                                        \
    X(PxDbObjectId, dimldrblk, setDimldrblk, PxDbObjectId::kNull)                                  \
    X(double, dimlfac, setDimlfac, 1.0)                                                            \
    X(bool, dimlim, setDimlim, false)                                                              \
    X(std::int16_t, dimlunit, setDimlunit, 2)                                                      \
    X(PxDb::LineWeight, dimlwd, setDimlwd, PxDb::kLnWtByBlock)                                     \
    X(PxDb::LineWeight, dimlwe, setDimlwe, PxDb::kLnWtByBlock)                                     \
    X(CString, dimpost, setDimpost, CString())                                                     \
    X(double, dimrnd, setDimrnd, 0.0)                                                              \
    X(bool, dimsah, setDimsah, false)                                                              \
    X(double, dimscale, setDimscale, 1.0)                                                          \
    X(bool, dimsd1, setDimsd1, false)                                                              \
    X(bool, dimsd2, setDimsd2, false)                                                              \
    X(bool, dimse1, setDimse1, false)                                                              \
    X(bool, dimse2, setDimse2, false)                                                              \
    X(bool, dimsoxd, setDimsoxd, false)                                                            \
    X(std::int16_t, dimtad, setDimtad, 0)                                                          \
    X(std::int16_t, dimtdec, setDimtdec, 4)                                                        \
    X(double, dimtfac, setDimtfac, 1.0)                                                            \
    X(bool, dimtih, setDimtih, true)                                                               \
    X(bool, dimtix, setDimtix, false)                                                              \
    X(double, dimtm, setDimtm, 0.0)                                                                \
    X(std::int16_t, dimtmove, setDimtmove, 0)                                                      \
    X(bool, dimtofl, setDimtofl, false)                                                            \
    X(bool, dimtoh, setDimtoh, true)                                                               \
    X(bool, dimtol, setDimtol, false)                                                              \
    X(std::int16_t, dimtolj, setDimtolj, 1)                                                        \
    X(double, dimtp, setDimtp, 0.0)                                                                \
    X(double, dimtsz, setDimtsz, 0.0)                                                              \
    X(double, dimtvp, setDimtvp, 0.0)                                                              \
    X(PxDbObjectId, dimtxsty, setDimtxsty, PxDbObjectId::kNull)                                    \
    X(double, dimtxt, setDimtxt, 0.18)                                                             \
    X(std::int16_t, dimtzin, setDimtzin, 0)                                                        \
    X(bool, dimupt, setDimupt, false)                                                              \
    X(std::int16_t, dimzin, setDimzin, 0)

// A new variable starts as one row of the field table with exactly four items; a type or default
// holding a comma outside parentheses would be split into two. Every row but the last ends in a
// backslash, which joins the table into one logical line, so a // comment inside it would swallow
// the rows that follow.
class PxDbDimStyleTableRecord : public PxDbSymbolTableRecord {
    // No access specifier stands between this macro and the accessors, so they get whatever access
    // the macro leaves in force. Keep it ahead of them.
    PXRX_DECLARE_MEMBERS(PxDbDimStyleTableRecord)

    PXDB_DIMSTYLE_FIELDS(PXDB_FIELD_ACCESSORS)

    // The arrow block of arrow 0 (the first) or 1 (the second): DIMBLK1 and DIMBLK2 when
    // separate arrows are set (DIMSAH), otherwise DIMBLK.
    PxDbObjectId arrowId(int whichArrow) const;
    // The older fit and unit settings, derived from DIMATFIT/DIMTMOVE and DIMLUNIT/DIMFRAC.
    int dimfit() const;
    // Const and without a setter of its own: the value changes by way of setDimlunit and
    // setDimfrac. A new style derives it from dimlunit 2 and dimfrac 0.
    int dimunit() const;

    // The filer's calls carry a value but no tag, so what is written here is known to the reader
    // by position and type alone. The five object ids (dimblk, dimblk1, dimblk2, dimldrblk,
    // dimtxsty) need the filer's id calls rather than plain integers, because a clone filer
    // collects references there and later hands out the hard pointers among them.
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    // Has to read in the same order and with the same types as dwgOutFields writes; one variable
    // missing on either side shifts every value after it. Cloning copies state through this pair
    // too, so a mismatch harms copies made in memory as well as filed data.
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    // Rows of this table have no group code, unlike those of the dimension classes with their
    // fifth item. Adding a row therefore gives a variable its accessors and storage but not its
    // DXF code.
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    // Each group code has to mean the same variable here as in dxfOutFields, so a code is added or
    // changed in both together.
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    // Members are declared, and so constructed, in row order. Adding, removing or moving a row
    // changes the layout of the object, and everything compiled against this class must then be
    // rebuilt.
    PXDB_DIMSTYLE_FIELDS(PXDB_FIELD_MEMBER)
};

/*
 * Reads and writes system variables by name, with their values carried in result buffers. Two
 * tables map an upper-case name to a pair of functions: one is generated from the database's
 * header variable list, the other is written out for what the host keeps itself. pxedGetVar and
 * pxedSetVar find the pair through findVariable and call it, and the toResBuf and fromResBuf
 * overloads, picked by the variable's C++ type, convert the value. The tables are built once, at
 * first use, and header variables ask for the working database at each call. A set is enclosed in
 * a pair of reactor notifications.
 */
#include "PxEdSystemVariables.h"

#include "PxApDocManager.h"
#include "PxApDocument.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbSymbolTableRecord.h"
#include "PxEdInput.h"
#include "PxEditorReactor.h"
#include "PxResBuf.h"
#include "base/VstlText.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/VstlInputState.h"
#include "ed/VstlSession.h"
#include "ed/VstlSystemVariables.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

namespace {

// Values of the result-buffer kinds, as the converters below read and write them.
bool numberOf(const PxResBuf& value, double& number) {
    // Integers widen to a real here, so a header variable of type double takes the integer 2 as
    // 2.0. Other kinds are refused and leave number as it was.
    switch (value.restype) {
    case PxRb::kReal:
    case PxRb::kAngle:
    case PxRb::kOrientation:
        number = value.resval.real;
        return true;
    case PxRb::kInt16:
        number = value.resval.int16;
        return true;
    case PxRb::kInt32:
        number = value.resval.int32;
        return true;
    default:
        return false;
    }
}

// Stricter than numberOf: a real is refused even when it is whole, so 1.0 cannot set an integer
// variable or a switch.
bool integerOf(const PxResBuf& value, long& integer) {
    if (value.restype == PxRb::kInt16) {
        integer = value.resval.int16;
        return true;
    }
    if (value.restype == PxRb::kInt32) {
        integer = value.resval.int32;
        return true;
    }
    return false;
}

// Stores a newly allocated copy of the text, so the result does not depend on the lifetime of the
// string passed in.
void putString(PxResBuf& result, const std::string& text) {
    result.restype = PxRb::kString;
    // Cleared first so that pxutNewString, which is handed this field, does not meet whatever the
    // caller's buffer held there.
    result.resval.string = nullptr;
    pxutNewString(text.c_str(), result.resval.string);
}

// Narrows without a check, so the value has to fit 16 bits already. The host's integer variables
// ensure that by the limits given to them in hostVariables.
void putInt16(PxResBuf& result, int value) {
    result.restype = PxRb::kInt16;
    result.resval.int16 = static_cast<std::int16_t>(value);
}

// All three coordinates are written for a 2D point too; its overload passes 0 for z.
void putPoint(PxResBuf& result, int type, double x, double y, double z) {
    result.restype = static_cast<std::int16_t>(type);
    result.resval.point[0] = x;
    result.resval.point[1] = y;
    result.resval.point[2] = z;
}

// Reading and writing one header variable's type as a result buffer.
void toResBuf(double value, PxResBuf& result) {
    result.restype = PxRb::kReal;
    result.resval.real = value;
}
void toResBuf(bool value, PxResBuf& result) {
    putInt16(result, value ? 1 : 0);
}
void toResBuf(std::int16_t value, PxResBuf& result) {
    putInt16(result, value);
}
void toResBuf(PxDb::LineWeight value, PxResBuf& result) {
    putInt16(result, value);
}
void toResBuf(PxDb::MeasurementValue value, PxResBuf& result) {
    putInt16(result, value);
}
void toResBuf(const PxGePoint3d& value, PxResBuf& result) {
    putPoint(result, PxRb::kPoint3d, value.x, value.y, value.z);
}
void toResBuf(const PxGeVector3d& value, PxResBuf& result) {
    putPoint(result, PxRb::kPoint3d, value.x, value.y, value.z);
}
void toResBuf(const PxGePoint2d& value, PxResBuf& result) {
    putPoint(result, PxRb::kPoint2d, value.x, value.y, 0);
}
// A colour is read as text even when it is a plain index: index 1 gives "1". The matching
// fromResBuf takes that text back, and an integer as well.
void toResBuf(const PxCmColor& value, PxResBuf& result) {
    if (value.isByLayer())
        putString(result, "BYLAYER");
    else if (value.isByBlock())
        putString(result, "BYBLOCK");
    else
        putString(result, std::to_string(value.colorIndex()));
}
void toResBuf(const PxDbDate& value, PxResBuf& result) {
    putString(result, vstlFormat("%04d-%02d-%02d %02d:%02d:%02d", value.year(), value.month(),
                                 value.day(), value.hour(), value.minute(), value.second()));
}
// A variable that refers to a record reads as the record's name. A null id, an object that does
// not open or one that is no symbol table record gives an empty string, not a failure.
void toResBuf(const PxDbObjectId& value, PxResBuf& result) {
    std::string name;
    PxDbObject* object = nullptr;
    if (!value.isNull() && pxdbOpenObject(object, value, PxDb::kForRead) == Vstl::eOk) {
        if (auto* record = PxDbSymbolTableRecord::cast(object)) {
            const char* recordName = nullptr;
            // The name is copied while the record is open; after the close below, the pointer is
            // no longer used.
            if (record->getName(recordName) == Vstl::eOk && recordName != nullptr)
                name = recordName;
        }
        object->close();
    }
    putString(result, name);
}

bool fromResBuf(const PxResBuf& value, double& out) {
    return numberOf(value, out);
}
// Only the integers 0 and 1 are switches; 2 is refused instead of counting as true.
bool fromResBuf(const PxResBuf& value, bool& out) {
    long integer = 0;
    if (!integerOf(value, integer) || (integer != 0 && integer != 1))
        return false;
    out = integer == 1;
    return true;
}
bool fromResBuf(const PxResBuf& value, std::int16_t& out) {
    long integer = 0;
    // The range is tested before the cast, which would otherwise turn 40000 into -25536.
    if (!integerOf(value, integer) || integer < -32768 || integer > 32767)
        return false;
    out = static_cast<std::int16_t>(integer);
    return true;
}
// The integer is cast as it is, without comparing it with the enumerators. What remains to refuse
// it is the status of the database's setter, which headerVariable tests.
template <typename Enum> bool enumFromResBuf(const PxResBuf& value, Enum& out) {
    long integer = 0;
    if (!integerOf(value, integer))
        return false;
    out = static_cast<Enum>(integer);
    return true;
}
bool fromResBuf(const PxResBuf& value, PxDb::LineWeight& out) {
    return enumFromResBuf(value, out);
}
bool fromResBuf(const PxResBuf& value, PxDb::MeasurementValue& out) {
    return enumFromResBuf(value, out);
}
// A 2D point is accepted and gets z = 0, so (3,4) becomes (3,4,0).
bool fromResBuf(const PxResBuf& value, PxGePoint3d& out) {
    if (value.restype != PxRb::kPoint3d && value.restype != PxRb::kPoint2d)
        return false;
    out.set(value.resval.point[0], value.resval.point[1],
            value.restype == PxRb::kPoint3d ? value.resval.point[2] : 0.0);
    return true;
}
// Unlike a point, a vector needs all three coordinates: a 2D value is refused, not completed with
// a zero z.
bool fromResBuf(const PxResBuf& value, PxGeVector3d& out) {
    if (value.restype != PxRb::kPoint3d)
        return false;
    out = PxGeVector3d(value.resval.point[0], value.resval.point[1], value.resval.point[2]);
    return true;
}
// A 3D point is accepted too, and its z is dropped.
bool fromResBuf(const PxResBuf& value, PxGePoint2d& out) {
    if (value.restype != PxRb::kPoint2d && value.restype != PxRb::kPoint3d)
        return false;
    out = PxGePoint2d(value.resval.point[0], value.resval.point[1]);
    return true;
}
bool fromResBuf(const PxResBuf& value, PxCmColor& out) {
    long integer = 0;
    // A negative integer makes the result false although out may have been written by then;
    // headerVariable does not pass on a converted value after false.
    if (integerOf(value, integer))
        return out.setColorIndex(static_cast<std::uint16_t>(integer)) && integer >= 0;
    if (value.restype != PxRb::kString || value.resval.string == nullptr)
        return false;
    std::string text = vstlToUpper(value.resval.string);
    if (text == "BYLAYER")
        return out.setColorIndex(PxCmColor::kByLayer);
    if (text == "BYBLOCK")
        return out.setColorIndex(PxCmColor::kByBlock);
    char* end = nullptr;
    long index = std::strtol(text.c_str(), &end, 10);
    // The whole text has to be the number: "12X" stops at the X, and an empty text leaves end at
    // its start, so both are refused.
    return end != text.c_str() && *end == '\0' && index >= 0 &&
           out.setColorIndex(static_cast<std::uint16_t>(index));
}
// Dates and the variables that name records are set by commands, not through here.
bool fromResBuf(const PxResBuf&, PxDbDate&) {
    // headerVariable still gives a variable of this type a set function, so setting one fails
    // here, in the conversion, and not for want of a setter.
    return false;
}

// Record names of the variables that name a symbol table record, found in that table.
using TableOf = PxDbObjectId (PxDbDatabase::*)() const;
// Getters are stored, not table ids, so one map serves whichever database is the working one. The
// keys must be spelled as in the header variable list, because recordFromResBuf looks them up
// exactly. A variable that holds an id but has no entry here refuses every value.
const std::map<std::string, TableOf> kRecordTables = {
    {"CLAYER", &PxDbDatabase::layerTableId},      {"CELTYPE", &PxDbDatabase::linetypeTableId},
    {"DIMSTYLE", &PxDbDatabase::dimStyleTableId}, {"TEXTSTYLE", &PxDbDatabase::textStyleTableId},
    {"UCSNAME", &PxDbDatabase::UCSTableId},       {"UCSBASE", &PxDbDatabase::UCSTableId},
    {"PUCSNAME", &PxDbDatabase::UCSTableId},      {"PUCSBASE", &PxDbDatabase::UCSTableId},
};

// Turns a record name into its id, for instance a layer name for CLAYER. Fails for a variable
// without a table, a value that is not text, or a name the table does not hold; records are not
// created here.
bool recordFromResBuf(const char* name, PxDbDatabase& database, const PxResBuf& value,
                      PxDbObjectId& out) {
    auto table = kRecordTables.find(name);
    if (table == kRecordTables.end() || value.restype != PxRb::kString ||
        value.resval.string == nullptr)
        return false;
    PxDbSymbolTable* symbols = nullptr;
    if (pxdbOpenObject(symbols, (database.*table->second)(), PxDb::kForRead) != Vstl::eOk)
        return false;
    bool found = symbols->getAt(value.resval.string, out) == Vstl::eOk;
    // Closed before the result is returned, whether or not the name was found.
    symbols->close();
    return found;
}

// How one variable is read and written, whatever its type and wherever its value lives. The get
// function returns false when there is nothing to read, as for a header variable without a working
// database.
struct Variable {
    std::function<bool(PxResBuf&)> get;
    // Null for a read-only variable; otherwise false when the value is refused.
    std::function<bool(const PxResBuf&)> set;
};

PxDbDatabase* workingDatabase() {
    return pxdbHostApplicationServices()->workingDatabase();
}

// Binds a getter and setter of the database to the two functions of a Variable. T selects the
// conversion overloads at compile time. The name is kept as a pointer, so its characters have to
// live as long as the table does.
template <typename T>
Variable headerVariable(const char* name, T (PxDbDatabase::*getter)() const,
                        Vstl::ErrorStatus (PxDbDatabase::*setter)(const T&)) {
    Variable variable;
    variable.get = [getter](PxResBuf& result) {
        // Asked for at each call and not captured, because the table outlives a change of the
        // working drawing.
        PxDbDatabase* database = workingDatabase();
        if (database == nullptr)
            return false;
        toResBuf((database->*getter)(), result);
        return true;
    };
    variable.set = [name, setter](const PxResBuf& value) {
        PxDbDatabase* database = workingDatabase();
        T converted{};
        bool read = false;
        // Ids take their own path: a name can be resolved only with a database and the right
        // symbol table, and fromResBuf has no overload for them. The database is tested first
        // because recordFromResBuf takes it by reference.
        if constexpr (std::is_same_v<T, PxDbObjectId>) {
            read = database != nullptr && recordFromResBuf(name, *database, value, converted);
        } else {
            (void)name;
            read = fromResBuf(value, converted);
        }
        // The setter is reached only with a database and a converted value, and it has the last
        // word: any status but eOk counts as a refusal.
        return database != nullptr && read && (database->*setter)(converted) == Vstl::eOk;
    };
    return variable;
}

// The document's file name or, while that is empty, its title; an empty string without a document.
// DWGNAME and DWGPREFIX are both cut from this.
std::string currentFileName() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    if (document == nullptr)
        return {};
    return *document->fileName() != '\0' ? document->fileName() : document->docTitle();
}

// The host's own variables, beside the drawing's.
std::map<std::string, Variable> hostVariables() {
    std::map<std::string, Variable> variables;
    VstlHostSettings& settings = vstlHostSettings();
    // Adds an integer variable whose limits are both inclusive: PICKBOX takes 0 and 50 and refuses
    // 51, leaving the slot unchanged. The functions keep a reference to the slot, which works
    // because the settings are a static object and the slots are its members.
    auto integer = [&](const char* name, int& slot, int minimum, int maximum) {
        variables[name] = {[&slot](PxResBuf& result) {
                               putInt16(result, slot);
                               return true;
                           },
                           [&slot, minimum, maximum](const PxResBuf& value) {
                               long number = 0;
                               if (!integerOf(value, number) || number < minimum ||
                                   number > maximum)
                                   return false;
                               slot = static_cast<int>(number);
                               return true;
                           }};
    };
    integer("ERRNO", settings.errnoValue, -32768, 32767);
    integer("PICKBOX", settings.pickBox, 0, 50);
    integer("PICKFIRST", settings.pickFirst, 0, 1);
    integer("OSMODE", settings.osmode, 0, 16383);
    integer("CMDECHO", settings.cmdEcho, 0, 1);
    integer("FILEDIA", settings.fileDia, 0, 1);
    // Kept in the input state, not in the settings, so a set here changes the same last point that
    // the state's other users see. A 2D value is taken with z = 0.
    variables["LASTPOINT"] = {[](PxResBuf& result) {
                                  const VstlPoint3& last = vstlInputState().lastPoint;
                                  putPoint(result, PxRb::kPoint3d, last[0], last[1], last[2]);
                                  return true;
                              },
                              [](const PxResBuf& value) {
                                  PxGePoint3d point;
                                  if (!fromResBuf(value, point))
                                      return false;
                                  vstlInputState().lastPoint = {point.x, point.y, point.z};
                                  return true;
                              }};
    // The null set function is what marks a variable read-only, both for pxedSetVar and for
    // vstlIsReadOnlySystemVariable.
    auto readOnly = [&](const char* name, std::function<bool(PxResBuf&)> get) {
        variables[name] = {std::move(get), nullptr};
    };
    readOnly("VIEWDIR", [](PxResBuf& result) {
        putPoint(result, PxRb::kPoint3d, 0, 0, 1);
        return true;
    });
    readOnly("CVPORT", [](PxResBuf& result) {
        PxApDocument* document = pxDocManagerPtr()->curDocument();
        putInt16(result, static_cast<std::int16_t>(vstlCurrentViewportNumber(
                             document == nullptr ? nullptr : document->database())));
        return true;
    });
    readOnly("CMDACTIVE", [](PxResBuf& result) {
        putInt16(result, vstlCommandProcessor().isCommandActive() ? 1 : 0);
        return true;
    });
    readOnly("DWGNAME", [](PxResBuf& result) {
        putString(result, std::filesystem::path(currentFileName()).filename().string());
        return true;
    });
    // The slash at the end lets DWGPREFIX and DWGNAME be joined to a path: "/plans/a.dwg" splits
    // into "/plans/" and "a.dwg". A name without a folder gives an empty prefix.
    readOnly("DWGPREFIX", [](PxResBuf& result) {
        std::filesystem::path folder = std::filesystem::path(currentFileName()).parent_path();
        putString(result, folder.empty() ? std::string() : folder.string() + "/");
        return true;
    });
    readOnly("VESTRELVER", [](PxResBuf& result) {
        putString(result, "1.0");
        return true;
    });
    return variables;
}

std::map<std::string, Variable> headerVariables() {
    std::map<std::string, Variable> variables;
// Expanded once for each entry of PXDB_HEADER_VARIABLES, so a variable added to that list appears
// here by itself, provided its type has toResBuf and fromResBuf overloads or is an object id.
// DEFAULT and CHECK are not used in this expansion.
#define VSTL_HEADER_SYSVAR(TYPE, GET, SET, NAME, DEFAULT, CHECK)                                   \
    variables[NAME] = headerVariable<TYPE>(NAME, &PxDbDatabase::GET, &PxDbDatabase::SET);
    PXDB_HEADER_VARIABLES(VSTL_HEADER_SYSVAR)
#undef VSTL_HEADER_SYSVAR
    return variables;
}

const std::map<std::string, Variable>& header() {
    static const std::map<std::string, Variable> variables = headerVariables();
    return variables;
}

const std::map<std::string, Variable>& host() {
    static const std::map<std::string, Variable> variables = hostVariables();
    return variables;
}

// Finds a name in either case, since the keys are upper case. The header table is searched first
// and would win if both held the name. The pointer stays valid because the tables are static and
// do not change once built.
const Variable* findVariable(const char* name) {
    const std::map<std::string, Variable>& header = ::header();
    const std::map<std::string, Variable>& host = ::host();
    if (name == nullptr)
        return nullptr;
    std::string key = vstlToUpper(name);
    if (auto found = header.find(key); found != header.end())
        return &found->second;
    if (auto found = host.find(key); found != host.end())
        return &found->second;
    return nullptr;
}

} // namespace

std::vector<std::string> vstlSystemVariableNames() {
    std::vector<std::string> names;
    for (const auto* variables : {&header(), &host()}) {
        for (const auto& [name, variable] : *variables)
            names.push_back(name);
    }
    // Each map is in order by itself, but the two lists are joined one after the other, so the
    // whole has to be sorted.
    std::sort(names.begin(), names.end());
    return names;
}

// False for an unknown name too, so false does not tell that the variable exists or can be set.
bool vstlIsReadOnlySystemVariable(const std::string& name) {
    const Variable* variable = findVariable(name.c_str());
    return variable != nullptr && !variable->set;
}

// One object for the whole program: a field changed through this reference is what pxedGetVar
// reads next, without the limits or notifications of a set.
VstlHostSettings& vstlHostSettings() {
    static VstlHostSettings settings;
    return settings;
}

// An unknown or null name, a null result and a get that fails all give the same kError. A text
// result carries a string allocated by putString.
int pxedGetVar(const char* name, PxResBuf* result) {
    const Variable* variable = findVariable(name);
    if (variable == nullptr || result == nullptr || !variable->get(*result))
        return PxEd::kError;
    return PxEd::kNormal;
}

// Unknown and read-only variables are turned away before any reactor is told. Once
// sysVarWillChange has gone out, sysVarChanged follows even when the value is refused, with
// success telling which it was.
int pxedSetVar(const char* name, const PxResBuf* value) {
    const Variable* variable = findVariable(name);
    if (variable == nullptr || value == nullptr || !variable->set)
        return PxEd::kError;
    std::string upper = vstlToUpper(name);
    PxEditor* editor = pxedEditor();
    editor->notify([&](PxEditorReactor& reactor) { reactor.sysVarWillChange(upper.c_str()); });
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    PxDbDatabase* database = document == nullptr ? nullptr : document->database();
    const bool tilemode = database != nullptr && upper == "TILEMODE";
    // Has to be read before the set; afterwards the old state could not be compared.
    const bool wasModel = tilemode && database->tilemode();
    bool success = variable->set(*value);
    // The session hears only of a real switch, not of TILEMODE set to the value it had, and it
    // hears before the reactors get sysVarChanged.
    if (success && tilemode && database->tilemode() != wasModel)
        vstlSession().tilemodeChanged(database);
    editor->notify(
        [&](PxEditorReactor& reactor) { reactor.sysVarChanged(upper.c_str(), success); });
    return success ? PxEd::kNormal : PxEd::kError;
}

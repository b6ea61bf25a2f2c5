#include "PxDbMain.h"

#include "PxDbDatabase.h"
#include "PxDbStub.h"
#include "db/VstlDbActiveDatabases.h"

#include <cstring>
#include <iterator>

PxArray<PxDbDatabase*>& vstlActiveDatabases() {
    // Built on the first call, so static initialisers in other files can use it.
    static PxArray<PxDbDatabase*> databases;
    return databases;
}

const PxArray<PxDbDatabase*>& pxdbActiveDatabaseArray() {
    return vstlActiveDatabases();
}

// A legacy name is the stub's address and its handle; both must agree with a live
// database before the address is trusted.
Vstl::ErrorStatus pxdbGetVezName(PxName& name, PxDbObjectId id) {
    name[0] = 0;
    name[1] = 0;
    if (id.isNull())
        return Vstl::eNullObjectId;
    name[0] = static_cast<long>(reinterpret_cast<std::intptr_t>(id.stub()));
    name[1] = static_cast<long>(id.handle().value());
    return Vstl::eOk;
}

Vstl::ErrorStatus pxdbGetObjectId(PxDbObjectId& id, const PxName name) {
    id = PxDbObjectId::kNull;
    if (name[0] == 0 && name[1] == 0)
        return Vstl::eNullObjectId;
    const PxDbHandle handle(static_cast<std::uint64_t>(name[1]));
    for (PxDbDatabase* database : vstlActiveDatabases()) {
        PxDbStub* stub = database->stubOf(handle);
        if (stub != nullptr &&
            reinterpret_cast<std::intptr_t>(stub) == static_cast<std::intptr_t>(name[0])) {
            id = PxDbObjectId(stub);
            return Vstl::eOk;
        }
    }
    return Vstl::eInvalidVezName;
}

const char* pxdbGetReservedString(int reserved, bool) {
    static constexpr const char* kNames[] = {"ByLayer",  "ByBlock", "None",      "Continuous",
                                             "Standard", "Normal",  "Defpoints", "Default",
                                             "Missing",  "ByColor", "Model",     "Global"};
    if (reserved < 0 || reserved >= static_cast<int>(std::size(kNames)))
        return nullptr;
    return kNames[reserved];
}

bool pxdbSNValid(const char* name, bool pipeAllowed) {
    if (name == nullptr || *name == '\0' || std::strlen(name) > PxDb::kMaxSymbolNameLength)
        return false;
    for (const char* c = name; *c != '\0'; ++c) {
        // Where char is signed, bytes from 0x80 up would be negative and fail the test against
        // 0x20; as unsigned they pass.
        const auto ch = static_cast<unsigned char>(*c);
        if (ch < 0x20 || ch == 0x7F)
            return false;
        if (std::strchr("<>/\\\":;?*,=`", ch) != nullptr)
            return false;
        if (ch == '|' && !pipeAllowed)
            return false;
    }
    return true;
}

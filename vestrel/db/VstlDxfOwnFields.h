// DXF filing of a class's own fields through its DWG filing: after the class's subclass marker,
// the values its dwgOutFields writes beyond those of its base class, as items of the value
// kinds' group codes. A host class files itself with one line in its source:
//   VSTL_DXF_FIELDS_FROM_DWG(PxDbXrecord, PxDbObject)
// Declared here, beside the classes that use it; the filing layer implements it
// (io/VstlDxfOwnFields.cpp).
#pragma once

#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"

#include <functional>

using VstlDwgFields = std::function<void(PxDbDwgFiler*)>;

Vstl::ErrorStatus vstlDxfOutOwnFields(PxDbDxfFiler* filer, const char* subclass,
                                      const VstlDwgFields& baseOut, const VstlDwgFields& allOut);
// Reading: the base's current values (already read from its own items) come first, so the
// class's dwgInFields reads them back unchanged and its own values from the items.
Vstl::ErrorStatus vstlDxfInOwnFields(PxDbDxfFiler* filer, const char* subclass,
                                     const VstlDwgFields& baseOut, const VstlDwgFields& allIn);

#define VSTL_DXF_FIELDS_FROM_DWG(CLASS, BASE)                                                      \
    Vstl::ErrorStatus CLASS::dxfOutFields(PxDbDxfFiler* filer) const {                             \
        if (Vstl::ErrorStatus es = BASE::dxfOutFields(filer); es != Vstl::eOk)                     \
            return es;                                                                             \
        return vstlDxfOutOwnFields(                                                                \
            filer, #CLASS, [this](PxDbDwgFiler* f) { BASE::dwgOutFields(f); },                     \
            [this](PxDbDwgFiler* f) { CLASS::dwgOutFields(f); });                                  \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::dxfInFields(PxDbDxfFiler* filer) {                                    \
        if (Vstl::ErrorStatus es = BASE::dxfInFields(filer); es != Vstl::eOk)                      \
            return es;                                                                             \
        return vstlDxfInOwnFields(                                                                 \
            filer, #CLASS, [this](PxDbDwgFiler* f) { BASE::dwgOutFields(f); },                     \
            [this](PxDbDwgFiler* f) { CLASS::dwgInFields(f); });                                   \
    }

// The declarations that go with it, in the class.
#define VSTL_DECLARE_DXF_FIELDS                                                                    \
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;                            \
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

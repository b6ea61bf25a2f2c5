#include "testcommands/KedvoTestXdata.h"

#include "CWnd.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxResBuf.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "inspect/KedvoUiDlgXdata.h"
#include "util/KedvoAppXdata.h"
#include "util/KedvoPromptTools.h"
#include "util/KedvoTools.h"

namespace {

// The two children of the sample family, one application each.
const char* const kFirstApp = "ORIN";
const char* const kSecondApp = "TAVIS";
const char* const kFirstBirthday = "the ninth of March, nineteen ninety";
const char* const kSecondBirthday = "the second of October, nineteen ninety-two";

constexpr int kAgeTag = 20000;
constexpr int kNumberTag = 20001;
constexpr int kBirthdayTag = 20002;
constexpr int kAnimalsTag = 20003;
constexpr int kValuesTag = 20004;
constexpr int kBogusTag = 99999;

void inform(const char* text) {
    AfxMessageBox(text, MB_OK | MB_ICONINFORMATION);
}

// The application name node followed by the data, linked only for the call.
void attach(KedvoAppXdata& xdata, PxDbObject* object) {
    PxResBuf* name = xdata.appNameItem();
    name->next = xdata.data().data();
    Vstl::ErrorStatus status = object->setXData(name);
    name->next = nullptr;
    if (status != Vstl::eOk)
        pxutPrintf("\nERROR: could not set Xdata (%s)", vstlErrorStatusText(status));
}

void showXdata(PxDbObject* object) {
    KedvoUiDlgXdata dialog(pxedGetVstlDwgView(), object);
    dialog.DoModal();
}

void addFirstChild(PxDbObject* object) {
    inform("add Xdata for Son #1");
    KedvoAppXdata xdata(kFirstApp, object->database());
    xdata.setDistance(kAgeTag, 6.0);
    xdata.setInteger(kNumberTag, 1);
    xdata.setString(kBirthdayTag, kFirstBirthday);
    KedvoXdataList animals;
    animals.m_xdata.adoptData(pxutBuildList(1000, "Tiger", 1000, "Lion", 1000, "Wolf", 0));
    xdata.setList(kAnimalsTag, animals);
    attach(xdata, object);
    showXdata(object);
}

void addSecondChild(PxDbObject* object) {
    inform("add Xdata for Son #2");
    KedvoAppXdata xdata(kSecondApp, object->database());
    xdata.setDistance(kAgeTag, 4.2);
    xdata.setInteger(kNumberTag, 2);
    xdata.setString(kBirthdayTag, kSecondBirthday);
    KedvoXdataList values;
    values.m_xdata.adoptData(pxutBuildList(1000, "String 1", 1070, 44, 1040, 33.33, 0));
    xdata.setList(kValuesTag, values);
    attach(xdata, object);
    showXdata(object);
}

// The value after the tag when it has the type; otherwise the reason is printed.
const PxResBuf* valueOf(const KedvoAppXdata& xdata, int tag, int valueType) {
    const PxResBuf* tagNode = xdata.findTag(tag);
    if (tagNode == nullptr) {
        pxutPrintf("\nWARNING: Xdata tag missing: %d", tag);
        return nullptr;
    }
    if (tagNode->next == nullptr || tagNode->next->restype != valueType) {
        pxutPrintf("\nERROR: malfomed Xdata tag: %d", tag);
        return nullptr;
    }
    return tagNode->next;
}

void printAnimals(const KedvoAppXdata& xdata) {
    KedvoXdataList animals;
    if (!xdata.getList(kAnimalsTag, animals))
        return;
    for (const PxResBuf* node = animals.m_xdata.data(); node != nullptr && node->restype == 1000;
         node = node->next)
        pxutPrintf("\nANIMAL: %s", node->resval.string);
}

void printValues(const KedvoAppXdata& xdata) {
    KedvoXdataList values;
    xdata.getList(kValuesTag, values);
    const PxResBuf* text = values.m_xdata.data();
    const PxResBuf* integer = text == nullptr ? nullptr : text->next;
    const PxResBuf* real = integer == nullptr ? nullptr : integer->next;
    if (real == nullptr || text->restype != 1000 || integer->restype != 1070 ||
        real->restype != 1040) {
        pxutPrintf("\nERROR: values not in expected format!");
        return;
    }
    pxutPrintf("\nVALUES: %s, %d, %lf", text->resval.string, integer->resval.int16,
               real->resval.real);
}

void retrieveValues(PxDbObject* object) {
    inform("Retrieve Xdata values");
    KedvoAppXdata first(kFirstApp, object->database());
    first.loadFromObject(object);
    KedvoAppXdata second(kSecondApp, object->database());
    second.loadFromObject(object);
    if (const PxResBuf* birthday = valueOf(first, kBirthdayTag, 1000))
        pxutPrintf("\nBirthday is: %s", birthday->resval.string);
    else
        AfxMessageBox("Couldn't get birthday", MB_OK | MB_ICONSTOP);
    if (const PxResBuf* bogus = valueOf(first, kBogusTag, 1070))
        pxutPrintf("\nBOGUS VAL: %d", bogus->resval.int16);
    else
        pxutPrintf("\nCouldn't get bogus tag 99999");
    printAnimals(first);
    printValues(second);
}

void changeFirstChild(PxDbObject* object) {
    inform("Remove Birthday and change age.");
    KedvoAppXdata xdata(kFirstApp, object->database());
    xdata.loadFromObject(object);
    xdata.remove(kBirthdayTag);
    xdata.setDistance(kAgeTag, 30.11);
    attach(xdata, object);
    showXdata(object);
}

} // namespace

void kedvoTestXdata() {
    PxDbObjectId id;
    if (!KedvoTools::selectEntityOrHandle(id))
        return;
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(object, id, PxDb::kForWrite);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        return;
    }
    addFirstChild(object);
    addSecondChild(object);
    retrieveValues(object);
    changeFirstChild(object);
    object->close();
}

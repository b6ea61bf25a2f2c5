// The host library's exports: the check on names of each kind, then the library itself.
#include "LibraryExports.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A small fixed set in place of what identifiersOfHeaders returns, so the two tests below depend
// neither on the real headers nor on the built library.
const std::set<std::string> kHost = {"PxDbCircle",   "CString",   "pxutPrintf",
                                     "PxDbObjectId", "PxArrayOf", "vstlErrorStatusText"};

// A name need not hold a host identifier to pass: the linker's _end and vestrelFrontEndServices
// are accepted although kHost lists neither. Instances of std templates over host types pass too,
// and so does an operator whose parameter is a host type.
TEST(LibraryExports, NamesOfTheInterfacePass) {
    EXPECT_THAT(
        exportFaults({"PxDbCircle::center() const", "typeinfo for PxDbCircle",
                      "non-virtual thunk to PxDbCircle::~PxDbCircle()",
                      "pxutPrintf(char const*, ...)", "operator+(CString const&, char const*)",
                      "PxDbObjectId* std::__copy_move_a<false>(PxDbObjectId*)",
                      "std::vector<PxDbObjectId>::~vector()",
                      "vstlErrorStatusText(Vstl::ErrorStatus)", "vestrelFrontEndServices", "_end"},
                     kHost),
        IsEmpty());
}

// One fault is expected for each name, in the order given. PxDbCircle::draw fails although its
// class is in kHost, because the internal VstlDisplayList appears among its parameters.
TEST(LibraryExports, InternalsAndUndeclaredNamesFail) {
    EXPECT_THAT(exportFaults({"vstlSelectionSets()", "typeinfo for VstlPicker",
                              "PxDbCircle::draw(VstlDisplayList&) const", "GeConic::box() const",
                              "bool GeMatrixOps::equal<3>(double const*)"},
                             kHost),
                ElementsAre("vstlSelectionSets(): internal name exported",
                            "typeinfo for VstlPicker: internal name exported",
                            "PxDbCircle::draw(VstlDisplayList&) const: internal name exported",
                            "GeConic::box() const: GeConic is not declared in host/",
                            "bool GeMatrixOps::equal<3>(double const*): GeMatrixOps is not "
                            "declared in host/"));
}

TEST(LibraryExports, TheHostLibraryExportsOnlyTheHostInterface) {
    const std::vector<std::string> exported = exportedNames(VESTREL_LIBRARY);
    // An empty list has no faults, so without this check a failed nm run would let the test pass.
    ASSERT_THAT(exported, testing::Not(IsEmpty())) << "nm read nothing from " << VESTREL_LIBRARY;
    EXPECT_THAT(exportFaults(exported, identifiersOfHeaders(VESTREL_SOURCE_DIR "/host")),
                IsEmpty());
}

} // namespace

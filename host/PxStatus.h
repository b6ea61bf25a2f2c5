// Status codes of the host interface. Every host call that can fail returns one.
#pragma once

// X(name, number): the numbers are part of the interface and never change.
#define VSTL_ERROR_STATUS_LIST(X)                                                                  \
    X(eOk, 0)                                                                                      \
    X(eNotImplementedYet, 1)                                                                       \
    X(eNotApplicable, 2)                                                                           \
    X(eInvalidInput, 3)                                                                            \
    X(eAmbiguousInput, 4)                                                                          \
    X(eAmbiguousOutput, 5)                                                                         \
    X(eOutOfMemory, 6)                                                                             \
    X(eBufferTooSmall, 7)                                                                          \
    X(eInvalidOpenState, 8)                                                                        \
    X(eEntityInInactiveLayout, 9)                                                                  \
    X(eHandleExists, 10)                                                                           \
    X(eNullHandle, 11)                                                                             \
    X(eBrokenHandle, 12)                                                                           \
    X(eUnknownHandle, 13)                                                                          \
    X(eHandleInUse, 14)                                                                            \
    X(eNullObjectPointer, 15)                                                                      \
    X(eNullObjectId, 16)                                                                           \
    X(eNullBlockName, 17)                                                                          \
    X(eContainerNotEmpty, 18)                                                                      \
    X(eNullEntityPointer, 19)                                                                      \
    X(eIllegalEntityType, 20)                                                                      \
    X(eIllegalReplacement, 21)                                                                     \
    X(eKeyNotFound, 22)                                                                            \
    X(eDuplicateKey, 23)                                                                           \
    X(eInvalidIndex, 24)                                                                           \
    X(eDuplicateIndex, 25)                                                                         \
    X(eAlreadyInDb, 26)                                                                            \
    X(eOutOfDisk, 27)                                                                              \
    X(eDeletedEntry, 28)                                                                           \
    X(eNegativeValueNotAllowed, 29)                                                                \
    X(eInvalidExtents, 30)                                                                         \
    X(eInvalidVezName, 31)                                                                         \
    X(eInvalidSymbolTableName, 32)                                                                 \
    X(eInvalidKey, 33)                                                                             \
    X(eWrongObjectType, 34)                                                                        \
    X(eWrongDatabase, 35)                                                                          \
    X(eObjectToBeDeleted, 36)                                                                      \
    X(eInvalidDwgVersion, 37)                                                                      \
    X(eAnonymousEntry, 38)                                                                         \
    X(eNotInDatabase, 39)                                                                          \
    X(eNoDatabase, 40)                                                                             \
    X(eEndOfFile, 41)                                                                              \
    X(eEndOfObject, 42)                                                                            \
    X(eOutOfRange, 43)                                                                             \
    X(eDwgNotRecoverable, 44)                                                                      \
    X(eNotThatKindOfClass, 45)                                                                     \
    X(eInvalidFileVersion, 46)                                                                     \
    X(eFileNotFound, 47)                                                                           \
    X(eFileAccessErr, 48)                                                                          \
    X(eFileSharingViolation, 49)                                                                   \
    X(eDwgCRCError, 50)                                                                            \
    X(eBadDxfSequence, 51)                                                                         \
    X(eFilerError, 52)                                                                             \
    X(eVertexAfterFace, 53)                                                                        \
    X(eInvalidFaceVertexIndex, 54)                                                                 \
    X(eInvalidMeshVertexIndex, 55)                                                                 \
    X(eDwgNeedsRecovery, 56)                                                                       \
    X(eUndefinedDxfGroup, 57)                                                                      \
    X(eBadDxfFile, 58)                                                                             \
    X(eNotAnEntity, 59)                                                                            \
    X(eNoActiveTransactions, 60)                                                                   \
    X(eNotTopTransaction, 61)                                                                      \
    X(eTransactionOpenWhileCommandEnded, 62)                                                       \
    X(eInProcessOfCommitting, 63)                                                                  \
    X(eNotNewlyCreated, 64)                                                                        \
    X(eLongTransReferenceError, 65)                                                                \
    X(eNoWorkSet, 66)                                                                              \
    X(eNoDocument, 67)                                                                             \
    X(eLockViolation, 68)                                                                          \
    X(eLockChangeInProgress, 69)                                                                   \
    X(eNotInGroup, 70)                                                                             \
    X(eNoInputFiler, 71)                                                                           \
    X(eUnsupportedFileFormat, 72)                                                                  \
    X(eBadFileHeader, 73)                                                                          \
    X(eTruncatedFile, 74)                                                                          \
    X(eFileExists, 75)                                                                             \
    X(eFileWriteError, 76)                                                                         \
    X(eFileReadError, 77)                                                                          \
    X(eNotThatKindOfFile, 78)                                                                      \
    X(eModuleLoadFailed, 79)                                                                       \
    X(eIncompatibleApiVersion, 80)                                                                 \
    X(eWasOpenForRead, 81)                                                                         \
    X(eWasOpenForNotify, 82)                                                                       \
    X(eWasOpenForWrite, 83)                                                                        \
    X(eWasOpenForUndo, 84)                                                                         \
    X(eWasNotifying, 85)                                                                           \
    X(eAtMaxReaders, 86)                                                                           \
    X(eNotOpenForRead, 87)                                                                         \
    X(eNotOpenForWrite, 88)                                                                        \
    X(eNotOpenForNotify, 89)                                                                       \
    X(eWasErased, 90)                                                                              \
    X(eWasNotErased, 91)                                                                           \
    X(ePermanentlyErased, 92)                                                                      \
    X(eNotThatKindOfObject, 93)                                                                    \
    X(eObjectIsReferenced, 94)                                                                     \
    X(eCannotBeErasedByCaller, 95)                                                                 \
    X(eSelfReference, 96)                                                                          \
    X(eCyclicReference, 97)                                                                        \
    X(eModuleLocked, 98)                                                                           \
    X(eModuleNotLoaded, 99)                                                                        \
    X(eModuleAlreadyLoaded, 100)                                                                   \
    X(eWasNotOpen, 101)                                                                            \
    X(eWasOpenForModify, 102)                                                                      \
    X(eCommandWasInProgress, 103)                                                                  \
    X(eNoCommandInProgress, 104)                                                                   \
    X(eUnknownCommand, 105)                                                                        \
    X(eDuplicateCommandName, 106)                                                                  \
    X(eNotAllowedForThisProxy, 107)                                                                \
    X(eNotInPaperspace, 108)                                                                       \
    X(eNotInModelspace, 109)                                                                       \
    X(eInvalidLayout, 110)                                                                         \
    X(eLayoutNotFound, 111)                                                                        \
    X(eCannotNestBlockRefs, 112)                                                                   \
    X(eGeneralModelingFailure, 113)                                                                \
    X(eDegenerateGeometry, 114)                                                                    \
    X(eNotPlanar, 115)                                                                             \
    X(eNonCoplanarGeometry, 116)                                                                   \
    X(eNonPlanarEntity, 117)                                                                       \
    X(eCannotScaleNonUniformly, 118)                                                               \
    X(eGripOpFailure, 119)                                                                         \
    X(eInvalidPlotSettings, 120)                                                                   \
    X(eNoClassId, 121)                                                                             \
    X(eClassNotRegistered, 122)                                                                    \
    X(eServiceNotFound, 123)                                                                       \
    X(eNoCurrentDocument, 124)                                                                     \
    X(eDocumentBusy, 125)                                                                          \
    X(eDictionaryIsReadOnly, 126)                                                                  \
    X(eNotAnXrecord, 127)                                                                          \
    X(eRegappIdNotFound, 128)                                                                      \
    X(eXdataSizeExceeded, 129)                                                                     \
    X(eInvalidResBuf, 130)                                                                         \
    X(eNotInBlock, 131)                                                                            \
    X(eCannotChangeActiveViewport, 132)                                                            \
    X(eCannotExplodeEntity, 133)                                                                   \
    X(eExplodeBeforeTransform, 134)                                                                \
    X(eNotClosedPath, 135)                                                                         \
    X(eInvalidPlane, 136)                                                                          \
    X(eNotOnCurve, 137)                                                                            \
    X(eInvalidParameter, 138)                                                                      \
    X(eHasNoArea, 139)                                                                             \
    X(eUndoOperationNotAvailable, 140)                                                             \
    X(eUndoNoGroupBegin, 141)                                                                      \
    X(eNothingToRedo, 142)                                                                         \
    X(eHostQuitting, 143)                                                                          \
    X(eInvalidOffset, 157)                                                                         \
    X(eStringTooLong, 160)                                                                         \
    X(eInvalidOwnerObject, 221)                                                                    \
    X(eMakeMeProxy, 301)

namespace Vstl {

// The enumeration is unscoped, so callers write Vstl::eOk without naming the type, and a status
// converts implicitly to int. Because eOk is 0, a bare status tested as a condition is true on
// failure and false on success. The numbers have gaps: after 143 come 157, 160, 221 and 301, so a
// loop that counts from 0 to the last value meets numbers with no enumerator. No underlying type
// is fixed; with 301 as the largest value the type's range is 0 to 511, and casting an integer
// outside that range to ErrorStatus is undefined behaviour.
enum ErrorStatus {
// Turns one row of the list into one enumerator: X(eInvalidInput, 3) becomes "eInvalidInput = 3,".
// Since the number is written out and not counted up from the row before, moving or inserting rows
// leaves the other values as they were. The comma belongs to the macro because the rows have no
// separator of their own; the one left after the last row is legal in an enumerator list. A name
// used twice fails to compile, but a number used twice is accepted and gives two names for the
// same value, so check a new number against the list by hand.
#define VSTL_ERROR_STATUS_ENUMERATOR(name, number) name = number,
    // The macro is passed by name, without arguments, and is applied to the rows when the list
    // expands, from eOk = 0 to eMakeMeProxy = 301. It must therefore be defined at this point, and
    // it can be undefined straight afterwards, which keeps the helper name from leaking into files
    // that include this header. Other code can expand the same list with a macro of its own, for
    // example one that turns names into strings, and stay in step with the enumeration. A row
    // added at the end needs a backslash on the row before it, or the list stops there.
    VSTL_ERROR_STATUS_LIST(VSTL_ERROR_STATUS_ENUMERATOR)
#undef VSTL_ERROR_STATUS_ENUMERATOR
};

} // namespace Vstl

// The enumerator's own name ("eInvalidInput"); "eUnknownErrorStatus" for a number outside the
// list.
const char* vstlErrorStatusText(Vstl::ErrorStatus status);

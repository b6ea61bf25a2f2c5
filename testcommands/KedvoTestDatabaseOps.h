// The tests of the database's whole-set operations: purge, hard reference counts and wblock
// clones into the other open documents.
#pragma once

void kedvoTestPurge();
void kedvoTestCountHardRefs();
void kedvoTestWblockCloneObjects();

// The symbol table making tests: each makes one new record in its table from values asked on
// the command line.
#pragma once

namespace KedvoTblMake {

void makeNamedBlock();
void makeAnonymousBlock();
void makeDimStyle();
void makeLayer();
void makeLinetype();
void makeTextStyle();
void makeRegApp();
void makeUcs();
void makeView();
void makeViewport();

} // namespace KedvoTblMake

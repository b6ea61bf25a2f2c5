// The xdata test: two applications' tagged xdata on a picked object, read back and edited.
#pragma once

void kedvoTestXdata();

extern "C" int pxrxGetApiVersion() { return 0; }

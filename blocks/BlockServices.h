#pragma once
// How the block model reaches its neighbours: each neighbour implements one small interface
// (BlockArgTables, BlockCatalogueMaps, BlockLedTables, BlockCanvas, BlockEdits, BlockWorkspace,
// BlockNotices, BlockClipboardStore) and installs it once. Asking for one that nobody
// installed stops the program with its name, so a forgotten installation shows at its first
// use instead of turning a user's action into nothing.

// Declares the process-wide installation of an interface: get() returns the installed
// implementation (fatal when there is none), install() replaces it (not owned; null
// uninstalls), installed() returns it or null.
#define KT_BLOCK_SERVICE(Interface)                                                                \
public:                                                                                            \
    static Interface &get();                                                                       \
    static void install(Interface *implementation);                                               \
    static Interface *installed();

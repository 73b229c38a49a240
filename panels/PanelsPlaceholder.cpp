// The panels library is never empty, whichever of its parts are built.

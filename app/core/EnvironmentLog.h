#pragma once
// Writes the program's environment to the log, one info line each, at start-up.
void logEnvironment();

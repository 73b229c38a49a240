#pragma once
// Connects the block model to the argument tables, catalogue maps and LED tables. Called once
// at start-up after the catalogue is built; the canvas fills its own hooks when it is made.
void wireBlockServices();

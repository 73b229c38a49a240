#pragma once
// Installs what the block model needs of its neighbours: the argument tables, catalogue maps,
// LED tables, the clipboard and the workspace's services. Called once at start-up after the
// catalogue is built; each script canvas installs its own part when it is made.
void wireBlockServices();

#pragma once
// Start-up and shut-down of the live run: the primitive registry, the sound player and the
// interpreter behind the canvas's run and stop. The player is loaded apart (SoundPlayer.h).

class LiveRunInterpreter;

namespace liverun {

// The interpreter install() puts behind the canvases.
LiveRunInterpreter *interpreter();

// Builds the registry and makes the canvas run scripts on bleCommThread.
void install();
// Frees the player and the primitive sets; the canvas runs nothing afterwards.
void release();

} // namespace liverun

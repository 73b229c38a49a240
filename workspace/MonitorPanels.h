#pragma once
// The monitor panels that float over the canvas (debug values, charts, servo values) and
// their tool column belong to the panels library, which depends on this one; it installs
// its builder here at start-up. A canvas made without one simply has no panels.

class ScriptsPane;

class MonitorPanels
{
public:
    virtual ~MonitorPanels() = default;
    // Builds the tool column (object name "ToolBox", which the canvas keeps under its zoom
    // buttons) as a child of the canvas, and ties the panels to its run (ScriptRunner's
    // debugPanel and chartPanel); a panel itself may be built when it is first needed.
    virtual void build(ScriptsPane *canvas) = 0;

    static MonitorPanels *installed();
    // Makes builder the one every new canvas uses (null: none); gives back the one it replaces.
    static MonitorPanels *install(MonitorPanels *builder);
};

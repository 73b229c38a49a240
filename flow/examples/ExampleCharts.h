#pragma once
// The example charts the file menu's examples entry offers, as the program itself makes and
// saves them: each step made by the step factory with the palette's defaults and the values a
// pupil would set in its dialog, the chart laid out by the canvas's own layout, and the file
// written by the project writer with the action block of a new project. The files beside the
// program are these charts; the examples' test makes them again and compares.

#include <QString>

namespace flow {

class TQProgramView;

struct ExampleChart
{
    // The file's name in the examples folder.
    const char *file;
    // The download name the chart carries.
    const char *downloadName;
    // The main program's steps after the main step, in the element form of the project file
    // without places and keys: only what differs from the palette's step of that kind.
    const char *steps;
};

// One row per example.
extern const ExampleChart kExampleCharts[];
extern const int kExampleChartCount;

// Makes the chart on the view (whose chart it replaces), lays it out and writes it to the
// path; false with the reason when it cannot.
bool writeExampleChart(TQProgramView &view, const ExampleChart &chart, const QString &path, QString *error);

} // namespace flow

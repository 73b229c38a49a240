#pragma once
// Chains as XML: the limits every chain text from outside (a project file, the clipboard) must
// keep before anything is built from it, and the one rebuild of a chain from its "module"
// elements that the loader and the paste share.

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QString>

class QGraphicsScene;

namespace flow {

class supermodule;

struct ChainLimits
{
    // The XML text itself.
    static constexpr qint64 kMaxXmlBytes = 8 * 1024 * 1024;
    // Child chains inside child chains; a chain of the chart itself is at level 0.
    static constexpr int kMaxNesting = 64;
    // "module" elements in the whole text.
    static constexpr int kMaxSteps = 10000;
};

// Why a chain text was refused: the kind of fault, for the user's message; where it stands
// (a line and column of the text, 0 when it has none) and the number it is about (the limit
// passed or the step type), and the same in words for the log.
struct ChainFault
{
    enum Kind {
        None,
        TooLarge,
        DeclaresEntities,
        NestedTooDeep,
        TooManySteps,
        NotWellFormed,
        StepWithoutType,
        SecondMainStep,
        MainStepInsideChain,
        UnknownStepType,
        SecondSubProgramHead,
    };
    Kind kind = None;
    int line = 0;
    int column = 0;
    qint64 number = 0;
    QString text;
};

// Parses the text into a document when it is well-formed XML within the limits and declares
// no entities. A stream pass checks it first, so that a text past a limit is never built.
bool parseChainDocument(const QByteArray &xml, QDomDocument *doc, ChainFault *fault);

// Whether the chart's steps can all be built as they stand: every step element names a step
// type, the main step heads a chain and stands once, each sub-program has one head. A chart
// that breaks one of these would lose steps when built, and so when saved again; false with
// the reason.
bool checkChartSteps(const QDomDocument &doc, ChainFault *fault);

// How a rebuilt chain is fitted into the chart.
struct ChainRules
{
    // The loader: a main-step element moves the main step and continues the chain from it; a
    // sub-program head element makes the head. Elsewhere both make nothing.
    supermodule *mainStep = nullptr;
    bool makeSubProgramHeads = false;
    // The paste: every step but a task head takes this owner (when 0 or more).
    int ownerId = -1;
    // The undo of a delete and a paste done again: every step keeps the key its element holds.
    bool keepStoredKeys = false;
};

struct RebuiltChain
{
    // The first and the last step made; the chain's first element (the main step or a head).
    supermodule *first = nullptr;
    supermodule *last = nullptr;
    supermodule *head = nullptr;
};

// Builds one chain from the "module" children of `chain`, each step with a fresh key (or its
// stored one, as the rules say), entered in the step map. Task heads go right after the main
// step in the task list; sub-program heads made by the loader are appended to the program roots.
RebuiltChain rebuildChain(QGraphicsScene *scene, const QDomElement &chain, const ChainRules &rules);

} // namespace flow
